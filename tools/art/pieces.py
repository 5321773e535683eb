#!/usr/bin/env python3
"""Draws the four piece sets into assets/pieces/. Every piece stands centred in a square of 100 units."""

from dataclasses import dataclass, field

from svg import WHITE, circle, group, line, linear, mirrored, path, placed, radial, rect, save

TRIM = "url(#trim)"
BALL = "url(#ball)"


@dataclass
class Figure:
    """One piece without its colours."""

    parts: list  # Solid shapes, back to front.
    cuts: str = ""  # Carved lines.
    spots: list = field(default_factory=list)  # Small solid marks, such as an eye.
    shine: str = ""  # Strokes of reflected light.


@dataclass
class Finish:
    """The colours of one side."""

    highlight: str
    body: str
    shade: str
    outline: str
    carving: str
    shine: float
    light: bool = False  # The white side's.


def turned(half, **style):
    return path(mirrored(half), **style)


def ring(top, height, reach, **style):
    return rect(50 - reach, top, 2 * reach, height, height / 2, **style)


def pearls(radius, *places, **style):
    """Balls on both sides of the axis."""
    return [circle(50 + side, y, radius, **style) for x, y in places for side in sorted({-x, x})]


def foot(reach):
    return [
        turned(f"M0 76L{reach - 10} 76C{reach - 5} 76 {reach - 3} 80 {reach - 3} 85"),
        turned(f"M0 84L{reach - 3.5} 84C{reach - 1} 84 {reach} 85.5 {reach} 87.5L{reach} 91"),
    ]


HORSE = (
    "M31 78C27 67 35 60 42 54C45.5 51 47.5 48 48 44.5C45 48.5 40 50 35.5 50C32 50.5 30 54 27 57"
    "C25 59 22 59 20.5 57.5C19 57.5 17 57 15.5 55.5C12.5 53.5 11.5 50 13.5 46.5"
    "C17.5 40 22.5 35 26 28C28 23.5 31.5 20.5 36.5 18.5C35.5 15 35.5 11.5 37 8"
    "C42 9.5 45.5 13.5 47.5 18C65 21 73 40 69 60C68 67 68 73 69 78Z"
)
HORSE_EYE = "M29.5 33.5C30.5 29.5 33.5 27.5 38 28C37 32 34 34 29.5 33.5Z"
HORSE_FACE = "M20.5 57.3L25.5 50.5M48 44.5C50 41 50.3 37.5 49 34M40 13.5L41.8 19"
NOSTRIL = circle(18.6, 48, 1.6)

CLASSIC = {
    "pawn": Figure(
        [turned("M0 48L7.5 48C7.5 61 10 70 17 77"), circle(50, 32, 13, fill=BALL), ring(43, 7.5, 15.5), *foot(25)],
        shine="M42.5 30C43 27 45 25 48 24.3",
    ),
    "rook": Figure(
        [
            turned("M0 38L15 38C15 52 16 64 19 73"),
            turned("M0 31L22.5 31C22 36 19 39 15.5 41"),
            turned("M0 15L5.5 15L5.5 23L12.5 23L12.5 15L23 15L22.5 33"),
            ring(71, 6, 21.5),
            *foot(29),
        ],
        shine="M41 46C41 54 40.5 60 39.3 66",
    ),
    "knight": Figure(
        [
            path("M44 19L48 11.5C73 14 84 38 77.5 62C76 68 73.5 73 71 78L60 78Z"),
            path(HORSE),
            *foot(29),
        ],
        cuts=HORSE_FACE + "M55.5 20.7L59 15M62.5 26.2L68 21.5M67.5 34L74.5 30.7M70 43L78.3 41.5"
        "M70.3 52.5L79 52.7M68.8 62L76.8 63.5",
        spots=[path(HORSE_EYE), NOSTRIL],
        shine="M36 71C36 66 40 62 45 58M52 24.5C60 29 64 38 64.7 47",
    ),
    "bishop": Figure(
        [
            turned("M0 59L8 59C8 67 11 73 18 77"),
            path(
                "M50 15C53 17.5 56 20 58.5 23L49.5 38L54 40.5L62.3 27.5C66 32.5 68.5 37 68.5 42"
                "C68.5 49 64 54 59 57H41C36 54 31.5 49 31.5 42C31.5 31 41 22 50 15Z",
                fill=BALL,
            ),
            circle(50, 12.5, 4.6, fill=BALL),
            ring(55, 7, 17),
            *foot(27),
        ],
        shine="M37 42C37 36 40 31.5 44 27",
    ),
    "queen": Figure(
        [
            turned("M0 59L10.5 59C10.5 67 14 73 21 77"),
            turned(
                "M0 13C1.5 22 3.5 30 6.5 36C10.5 31 14 24 16.5 17C17 25 17 33 17.5 39C23 36 27 32 31 27C27 39 19 46 15 56"
            ),
            *pearls(4.3, (0, 11.5), (16.8, 16), (31.5, 26), fill=BALL),
            ring(57, 6.5, 20),
            ring(52, 5.5, 17),
            *foot(30),
        ],
        shine="M36.5 43L39.5 48M43.5 67C43 69 42 71 40.5 72.5",
    ),
    "king": Figure(
        [
            turned("M0 59L11.5 59C11.5 67 15 73 22 77"),
            turned("M0 5L4 5L3 10.8L9.5 9.8L9.5 17.8L3 16.8L4 26"),
            turned("M0 23.5C7 23.5 12 27 13 33", fill=BALL),
            turned("M0 30C9 30 17 30.5 22.5 32.5C25 33.5 25 35.5 24 37.5C20 43 16.5 48 15 55"),
            ring(57, 6.5, 21),
            ring(52, 5.5, 17.5),
            *foot(31),
        ],
        cuts="M27 38.5C38 36 62 36 73 38.5",
        shine="M35.5 42L39 48M42.5 67C42 69 41 71 39.5 72.5",
    ),
}


def plinth(reach):
    return rect(50 - reach, 79, 2 * reach, 10, 2)


MODERN = {
    "pawn": Figure([turned("M0 38L3 38L17 80"), circle(50, 34, 13), rect(35, 46, 30, 7, 2), plinth(22)]),
    "rook": Figure([turned("M0 19L5 19L5 29L13 29L13 19L23 19L23 38L15 45L18 80"), plinth(27)], cuts="M42 45H58"),
    "knight": Figure(
        [path("M29 80L50 46L38 48L27 56L16 45L37 21L38 10L50 19C70 22 78 44 73 80Z"), plinth(27)],
        cuts="M55 29C64 35 67 48 65.5 66",
        spots=[circle(38.5, 33, 3)],
    ),
    "bishop": Figure([turned("M0 12C8 21 20 33 20 45C20 54 14 60 8 62L17 80"), plinth(25)], cuts="M58 31L48 46"),
    "queen": Figure(
        [turned("M0 22L11 44L29 29L15 64L20 80"), *pearls(5.5, (0, 16), (30, 25)), plinth(28)], cuts="M42 64H58"
    ),
    "king": Figure(
        [turned("M0 8L4.5 8L4.5 16L13 16L13 25L4.5 25L4.5 34L26 38L15 64L20 80"), plinth(28)], cuts="M42 64H58"
    ),
}


def circlet(reach):
    return rect(50 - reach, 74, 2 * reach, 13, 4, fill=TRIM)


def gems(*offsets):
    return [path(f"M{50 + x} 77l3.5 3.5l-3.5 3.5l-3.5-3.5Z", fill="#7a1c33") for x in offsets]


ROYAL = {
    "pawn": Figure(
        [
            turned("M0 31C7 35 14 36 21 36L21 55C21 71 11 81 0 87"),
            turned("M0 46L8 57L0 70", fill=TRIM),
            circle(50, 26, 6, fill=TRIM),
        ],
        shine="M34.5 42V55",
    ),
    "rook": Figure(
        [
            turned("M0 36L19 36L22 76"),
            turned("M0 15L6 15L6 24L14 24L14 15L26 15L26 33L20 40"),
            ring(36, 6, 23, fill=TRIM),
            circlet(29),
        ],
        spots=[path("M43 74V61A7 7 0 0 1 57 61V74Z")],
        shine="M36 48L35 67",
    ),
    "knight": Figure(
        [
            path("M44 19L50 8L57 15L67 13L69 23L79 25L76 35L85 41L78 48L84 57L76 61L80 71L68 76Z", fill=TRIM),
            path(HORSE),
            path("M23 33.5L35.5 50L31.5 52.5L20.5 37.5Z", fill=TRIM),
            circlet(28),
        ],
        cuts=HORSE_FACE,
        spots=[path(HORSE_EYE), NOSTRIL, *gems(0)],
    ),
    "bishop": Figure(
        [
            turned("M0 16C13 24 25 37 25 52C25 61 22 69 19 76"),
            turned("M0 34L3.5 34L3.5 43L12 43L12 50L3.5 50L3.5 67", fill=TRIM),
            circle(50, 13, 5, fill=TRIM),
            circlet(24),
        ],
        spots=gems(0),
        shine="M31 53C31 45 35 38 40 32",
    ),
    "queen": Figure(
        [
            turned("M0 17L9 50L20 23L22 54L37 33L25 76"),
            *pearls(5, (0, 15), (20.5, 21), (37.5, 31), fill=TRIM),
            circlet(28),
        ],
        spots=gems(-15, 0, 15),
        shine="M26.5 59L30 69",
    ),
    "king": Figure(
        [
            turned("M0 6L4.5 6L3 13L10.5 11.5L10.5 20.5L3 19L4.5 29", fill=TRIM),
            turned("M0 36C8 29 19 28 27 32C42 41 33 61 25 76"),
            turned("M0 33L6 33L4.5 76", fill=TRIM),
            circle(50, 31, 7, fill=TRIM),
            circlet(28),
        ],
        spots=gems(-15, 0, 15),
        shine="M21.5 50C21 42 25 37 32 36",
    ),
}

BOXWOOD = Finish("#fffdf6", "#f6ead0", "#cfb489", "#33261c", "#33261c", 0.9, light=True)
EBONY = Finish("#737783", "#3d4049", "#202127", "#0c0c10", "#c3c6cf", 0.4)
CHALK = Finish(WHITE, "#fbfcfe", "#d3dbe6", "#1b2431", "#1b2431", 0, light=True)
INK = Finish("#41516a", "#35435a", "#242f41", "#0b1018", "#dbe3ee", 0)
ERMINE = Finish(WHITE, "#fbf5e9", "#dccdb3", "#3d2812", "#3d2812", 0.9, light=True)
VELVET = Finish("#9b3347", "#6d1a2e", "#3f0c1b", "#1c060b", "#f5cd6a", 0.35)


def paints(finish):
    return [
        linear("body", (0, finish.body), (0.28, finish.highlight), (0.6, finish.body), (1, finish.shade), to=(1, 0)),
        radial("ball", (0, finish.highlight), (0.55, finish.body), (1, finish.shade), centre=(0.36, 0.36), radius=0.7),
        linear("facet", (0.499, finish.body), (0.501, finish.shade), to=(100, 0), gradientUnits="userSpaceOnUse"),
        linear("trim", (0, "#ffe69a"), (0.5, "#f0bb45"), (1, "#c48622"), to=(0.6, 1)),
    ]


def details(figure, colour, width):
    cuts = line(figure.cuts, colour, width) if figure.cuts else ""
    return cuts + (group(*figure.spots, fill=colour) if figure.spots else "")


def carved(figure, finish):
    """Shaded like turned wood, with a bold outline and finer lines between the parts."""
    return group(
        group(*figure.parts, stroke=finish.outline, stroke_width=4.6),
        group(*figure.parts, fill="url(#body)", stroke=finish.outline, stroke_width=1.5),
        line(figure.shine, WHITE, 2.2, stroke_opacity=finish.shine) if figure.shine else "",
        line(figure.cuts, finish.outline, 1.6) if figure.cuts else "",
        group(*figure.spots, fill=finish.carving) if figure.spots else "",
    )


def flat(figure, finish):
    return group(
        group(*figure.parts, stroke=finish.outline, stroke_width=6),
        group(*figure.parts, fill="url(#facet)"),
        details(figure, finish.carving, 3),
    )


def token(figure, finish):
    """A draughtsman with the piece stamped on it. A light draughtsman's piece is drawn in its own light colour within
    a dark line, as a solid dark one would make a small white token read as a black piece."""
    emblem = drawn_round(figure, finish) if finish.light else silhouette(figure, finish.carving, finish.body)
    return group(
        circle(50, 52, 43, fill=finish.shade, stroke=finish.outline, stroke_width=2.5),
        circle(50, 48.5, 43, fill=BALL, stroke=finish.outline, stroke_width=2.5),
        circle(50, 48.5, 38.5, fill="none", stroke=finish.carving, stroke_width=1, stroke_opacity=0.35),
        placed(14, 11.5, 0.72, emblem),
    )


def silhouette(figure, colour, ground):
    """The piece in one colour, for emblems."""
    return group(*figure.parts, fill=colour) + details(figure, ground, 3)


def drawn_round(figure, finish):
    """The piece in the light colour, outlined and carved in the dark one, for emblems."""
    return group(
        group(*figure.parts, stroke=finish.outline, stroke_width=7),
        group(*figure.parts, fill=finish.highlight),
        details(figure, finish.carving, 3),
    )


SETS = {
    "classic": (CLASSIC, carved, BOXWOOD, EBONY),
    "modern": (MODERN, flat, CHALK, INK),
    "royal": (ROYAL, carved, ERMINE, VELVET),
    "token": (MODERN, token, BOXWOOD, Finish("#565a66", "#33363f", "#1b1c22", "#0c0c10", "#f3ead8", 0)),
}


def main():
    for name, (figures, draw, white, black) in SETS.items():
        for side, finish in (("w", white), ("b", black)):
            for kind, figure in figures.items():
                save(f"pieces/{name}/{side}-{kind}", draw(figure, finish), gradients=paints(finish))


if __name__ == "__main__":
    main()
