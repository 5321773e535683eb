#!/usr/bin/env python3
"""Draws the 28 numbered level badges into assets/levels/: an ivory and gold charge on a coloured tile."""

import pieces
from svg import (
    BLACK,
    GOLD,
    IVORY,
    WHITE,
    circle,
    group,
    line,
    linear,
    mirrored,
    mix,
    path,
    placed,
    polar,
    polyline,
    rect,
    save,
    star,
)

TILES = ("#3f9a5c", "#3d86c6", "#d9722a", "#7c5fc4", "#c74a48", "#23928c", "#4c5fa8")


def gold(data):
    return path(data, fill=GOLD)


def piece(kind, ink):
    return pieces.silhouette(pieces.MODERN[kind], IVORY, ink)


def sword(turn):
    blade = path(mirrored("M0 -56L6.5 -45L6.5 22", axis=0))
    hilt = group(rect(-18, 21, 36, 8, 4), rect(-3.5, 27, 7, 18), circle(0, 47, 6), fill=GOLD)
    return placed(50, 50, 1, blade, hilt, turn=turn)


def charges(ink):
    """The drawings in level order. Ivory is the default fill, and `ink` cuts into it."""
    rays = "".join(
        polyline([polar(50, 50, 30, a - 11), polar(50, 50, 47, a), polar(50, 50, 30, a + 11)])
        for a in range(0, 360, 30)
    )
    return [
        piece("pawn", ink),
        path(mirrored("M0 7C12 15 24 17 37 17L37 48C37 70 22 85 0 95"))
        + path("M22 54L50 32L78 54L72 67L50 49L28 67Z", fill=ink),
        sword(45) + sword(-45),
        path("M9 90V24H17V32H24V24H32V48H40V42H46V48H54V42H60V48H68V24H76V32H83V24H91V90H61V74A11 11 0 0 0 39 74V90Z")
        + line("M50 46V10", IVORY, 3)
        + gold("M51 9L69 17L51 25Z")
        + line("M20.5 48V57M79.5 48V57", ink, 5),
        piece("knight", ink),
        line("M22 14V92", IVORY, 7)
        + circle(22, 11, 7)
        + gold("M28 22C48 12 62 32 90 22L76 42L90 60C62 70 48 50 28 60Z"),
        gold("M62 8A43 43 0 1 0 92 64A34 34 0 0 1 62 8Z") + path(star(76, 32, 15, waist=0.45)),
        path("M3 85L38 20L57 55L69 38L97 85Z")
        + path("M38 20L46 47L38 58L52 85H73L57 55Z", fill=ink, fill_opacity=0.4)
        + circle(74, 18, 10, fill=GOLD),
        piece("bishop", ink),
        circle(50, 50, 40, fill="none", stroke=IVORY, stroke_width=8)
        + circle(50, 50, 23, fill="none", stroke=IVORY, stroke_width=8)
        + circle(50, 50, 10, fill=GOLD),
        line("M50 27V86M33 39H67M16 64C20 94 80 94 84 64", IVORY, 8)
        + path("M7 72L13 51L30 65ZM93 72L87 51L70 65Z")
        + circle(50, 17, 9, fill="none", stroke=GOLD, stroke_width=6),
        gold("M52 5C55 27 83 36 83 62A33 33 0 0 1 17 62C17 49 23 40 30 33C31 40 34 44 38 46C36 31 41 15 52 5Z")
        + path("M50 52C54 63 66 66 66 77A16 15 0 0 1 34 77C34 67 45 63 50 52Z"),
        piece("rook", ink),
        gold("M42 22C40 4 62 0 80 9C68 10 60 14 58 22Z")
        + path(mirrored("M0 19C20 19 31 31 31 50L34 83L0 95"))
        + line("M29 50H71M50 50V78", ink, 8)
        + line("M32 66V74M68 66V74", ink, 4),
        path(mirrored("M0 12L26 12C26 34 16 42 5 50C16 58 26 66 26 88"))
        + line("M19 11H81M19 89H81", GOLD, 8)
        + path("M35 30H65L50 45ZM32 81L50 64L68 81Z", fill=ink),
        path("M26 17H74L94 41L50 91L6 41Z") + line("M8 41H92M38 19L30 41L50 88L70 41L62 19M30 41L50 19L70 41", ink, 3),
        piece("queen", ink),
        path(mirrored("M0 4L20 32L11 32L29 56L18 56L37 80")) + rect(44, 80, 12, 15, fill=GOLD),
        path("M46 8V62H14C20 42 30 22 46 8ZM53 18C70 28 80 44 82 62H53Z")
        + gold("M6 69H94C88 82 80 90 70 90H30C20 90 12 82 6 69Z"),
        gold(rays) + circle(50, 50, 25),
        piece("king", ink),
        path(mirrored("M0 10L29 10C29 40 19 54 5 58L5 76C9 82 16 85 22 86L22 93"))
        + rect(18, 8, 64, 10, 5, fill=GOLD)
        + path("M50 26L58 36L50 46L42 36Z", fill=ink),
        gold(star(50, 50, 36, points=4, waist=0.4, turn=45))
        + path(star(50, 50, 49, points=4, waist=0.27))
        + circle(50, 50, 6, fill=ink),
        gold("M4 26H96V84H60C56 90 44 90 40 84H4Z")
        + path("M48 24C38 14 24 14 11 17V75C24 72 38 73 48 81ZM52 24C62 14 76 14 89 17V75C76 72 62 73 52 81Z")
        + line("M20 34Q31 32 40 38M20 48Q31 46 40 52M80 34Q69 32 60 38M80 48Q69 46 60 52", ink, 3.5),
        path(mirrored("M0 20C10 18 22 16 30 8C33 20 34 30 33 40C40 70 24 92 0 92"))
        + group(*pieces.pearls(12, (14, 41)), fill=ink)
        + group(*pieces.pearls(5.5, (14, 41)), fill=GOLD)
        + path("M44 54H56L50 66Z", fill=ink),
        path(
            mirrored(
                "M0 4C16 20 15 36 5 58C14 36 42 32 42 54C42 64 34 69 27 68C33 56 16 52 11 66C13 76 19 80 24 80"
                "C20 88 10 85 6 75C8 84 5 90 0 97"
            )
        )
        + rect(34, 61, 32, 9, 4, fill=GOLD),
        path("M26 72C14 36 46 8 90 9C88 24 84 34 78 44L62 48L72 53C62 68 46 76 26 72Z")
        + line("M30 68L66 30", ink, 3.5)
        + line("M11 90L28 70", GOLD, 6),
        gold(mirrored("M0 20L18 50L39 30L31 72"))
        + group(*pieces.pearls(7, (0, 18), (39, 28)), rect(18, 76, 64, 11, 4)),
    ]


def main():
    for index in range(len(charges(BLACK))):
        colour = TILES[index % len(TILES)]
        save(
            f"levels/{index + 1}",
            rect(2, 2, 96, 96, 24, fill="url(#tile)"),
            rect(3.5, 3.5, 93, 93, 22.5, fill="none", stroke=WHITE, stroke_opacity=0.18, stroke_width=3),
            placed(14, 14, 0.72, group(charges(mix(colour, BLACK, 0.2))[index], fill=IVORY)),
            gradients=[linear("tile", (0, colour), (1, mix(colour, BLACK, 0.35)))],
        )


if __name__ == "__main__":
    main()
