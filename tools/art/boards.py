#!/usr/bin/env python3
"""Draws the board themes into assets/boards/: the 64 squares only, with a dark a1 at the bottom left.

The texture is kept to a few paths a square, because every level card draws a board.
"""

import random

from svg import BLACK, WHITE, circle, group, line, mix, path, polyline, radial, rect, save

SQUARE = 100


def grain(dice, colour, is_dark):
    """Bands of wood that run across on light squares and down on dark ones, as in an inlaid board."""
    bends = [dice.uniform(-11, 11) for _ in range(2)]

    def edge(place):
        room = min(place, SQUARE - place, 25) / 25
        points = [(place, 0), (place + bends[0] * room, 35), (place + bends[1] * room, 65), (place, SQUARE)]
        return [f"{x:.1f} {y:g}" if is_dark else f"{y:g} {x:.1f}" for x, y in points]

    def bands(count, widest):
        data = ""
        for i in range(count):
            start = (i + dice.random()) * (SQUARE - widest) / count
            near, far = edge(start), edge(start + dice.uniform(0.3, 1) * widest)[::-1]
            data += f"M{near[0]}C{' '.join(near[1:])}L{far[0]}C{' '.join(far[1:])}Z"
        return data

    stain = mix(colour, "#4a2408", 0.6)
    return [
        path(bands(3, 18), fill=stain, fill_opacity=0.06),
        path(bands(11, 1.7), fill=stain, fill_opacity=0.15 if is_dark else 0.1),
    ]


def veins(dice, colour, is_dark):
    def vein():
        x, y = dice.uniform(5, 95), 1
        points = [(x, y)]
        while y < SQUARE - 1 and x > 1:
            x, y = min(max(x + dice.uniform(-11, 4), 1), 99), min(y + dice.uniform(3, 10), SQUARE - 1)
            points.append((round(x), round(y)))
        return polyline(points)

    ink = WHITE if is_dark else mix(colour, BLACK, 0.5)
    first, second = vein(), vein()
    return [line(first, ink, 5, stroke_opacity=0.04), line(first + second, ink, 0.9, stroke_opacity=0.15)]


def specks(dice, colour, _is_dark):
    def scatter():
        return "".join(f"M{dice.randint(2, 95)} {dice.randint(2, 95)}h2v1.5h-2Z" for _ in range(22))

    return [path(scatter(), fill=mix(colour, BLACK, 0.09)), path(scatter(), fill=mix(colour, WHITE, 0.16))]


def bevel(_dice, _colour, _is_dark):
    return [
        path("M0 0H100L97 3H3V97L0 100Z", fill=WHITE, fill_opacity=0.16),
        path("M100 100H0L3 97H97V3L100 0Z", fill=BLACK, fill_opacity=0.1),
    ]


def plain(_dice, _colour, _is_dark):
    return []


# Light squares, dark squares, texture, and how far the tone of a square may stray.
THEMES = {
    "walnut": ("#efd9b0", "#b58150", grain, 0.035),
    "meadow": ("#eef0d8", "#6f9c68", plain, 0),
    "ocean": ("#dfeaf1", "#6797bd", plain, 0),
    "slate": ("#c9d0d9", "#717f92", specks, 0.025),
    "marble": ("#f1efea", "#6f9690", veins, 0.03),
    "cherry": ("#f2d3b3", "#b0624a", grain, 0.035),
    "sand": ("#f5e8c8", "#cfa568", specks, 0.02),
    "amethyst": ("#e9e1f3", "#9379bd", bevel, 0),
}


def board(name, light, dark, texture, stray):
    dice = random.Random(name)
    squares = []
    for row in range(8):
        for column in range(8):
            is_dark = (row + column) % 2 == 1
            colour = mix(dark if is_dark else light, dice.choice((WHITE, "#4a2408")), dice.uniform(0, stray))
            squares.append(
                group(
                    rect(0, 0, SQUARE, SQUARE, fill=colour),
                    *texture(dice, colour, is_dark),
                    transform=f"translate({column * SQUARE} {row * SQUARE})",
                )
            )

    # The ground keeps the seams opaque where a square is not a whole number of pixels.
    return rect(0, 0, 8 * SQUARE, 8 * SQUARE, fill=mix(light, dark, 0.5)), *squares


def blurred(name, light, dark):
    """The board out of focus, as a locked theme is shown: each square is a spot that fades into the mean colour."""
    spots = [
        radial(spot, (0, colour, 0.8), (0.45, colour, 0.55), (0.8, colour, 0.14), (1, colour, 0))
        for spot, colour in (("light", light), ("dark", dark))
    ]
    squares = [
        circle((column + 0.5) * SQUARE, (row + 0.5) * SQUARE, 0.68 * SQUARE, fill=f"url(#{spot})")
        for row in range(8)
        for column in range(8)
        for spot in ["dark" if (row + column) % 2 else "light"]
    ]
    ground = rect(0, 0, 8 * SQUARE, 8 * SQUARE, fill=mix(light, dark, 0.5))
    save(f"boards/{name}-blur", ground, *squares, size=(8 * SQUARE, 8 * SQUARE), gradients=spots)


def main():
    for name, theme in THEMES.items():
        save(f"boards/{name}", *board(name, *theme), size=(8 * SQUARE, 8 * SQUARE))
        blurred(name, *theme[:2])


if __name__ == "__main__":
    main()
