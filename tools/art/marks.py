#!/usr/bin/env python3
"""Draws the marks that lie on a board's squares. Each has a light and a dark part, to show on every theme."""

from svg import BLACK, ORANGE, WHITE, circle, path, radial, rect, save

AMBER, AZURE, ALARM = "#ffdd47", "#12b5ff", "#ff0000"


def border(inset, width, colour, opacity=1):
    side = 100 - 2 * inset - width
    start = inset + width / 2
    return rect(start, start, side, side, fill="none", stroke=colour, stroke_width=width, stroke_opacity=opacity)


def framed(colour, fill_opacity):
    return (
        rect(0, 0, 100, 100, fill=colour, fill_opacity=fill_opacity),
        border(0, 9, WHITE, 0.9),
        border(0, 6.5, colour),
        border(0, 1.2, BLACK, 0.35),
    )


def ring(radius, width, colour, opacity=1):
    return circle(50, 50, radius, fill="none", stroke=colour, stroke_width=width, stroke_opacity=opacity)


def main():
    save("marks/target", circle(50, 50, 15, fill="#14301a", fill_opacity=0.58), ring(16.5, 3, WHITE, 0.6))
    save("marks/last-move", rect(0, 0, 100, 100, fill=AMBER, fill_opacity=0.68), border(0, 3, "#8a5a00", 0.45))
    save("marks/selection", *framed(ORANGE, 0.5))
    save("marks/hint", *framed(AZURE, 0.5))

    # The game gives the next two their colours. The outline lies under the first and keeps its own.
    corners = "M0 0H100V100H0ZM3 50A47 47 0 1 0 97 50A47 47 0 1 0 3 50Z"
    save("marks/piece", path(corners, fill=ALARM, fill_rule="evenodd", fill_opacity=0.78))
    glow = radial("glow", (0, ALARM, 1), (0.5, ALARM, 0.85), (1, ALARM, 0.2), radius=0.68)
    save("marks/check", rect(0, 0, 100, 100, fill="url(#glow)"), gradients=[glow])
    save("marks/piece-outline", rect(0, 0, 100, 100, fill=WHITE, fill_opacity=0.22), ring(45.5, 3.5, WHITE, 0.95))


if __name__ == "__main__":
    main()
