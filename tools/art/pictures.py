#!/usr/bin/env python3
"""Draws the full-colour pictures into assets/pictures/: rewards, avatars, particles, the emblem and empty states."""

import pieces
from svg import (
    BLACK,
    BLUE,
    GOLD,
    GREEN,
    GROUND,
    IVORY,
    ORANGE,
    RAISED,
    RED,
    WHITE,
    WOOD,
    circle,
    ellipse,
    group,
    line,
    linear,
    mirrored,
    mix,
    path,
    placed,
    polar,
    polyline,
    radial,
    rect,
    save,
    star,
)

GILT, GILT_EDGE, GILT_SHADE, GILT_LIGHT = "url(#gilt)", "#8a5412", "#d9931f", "#fff3bd"
SKIN = "#f3c9a0"

GRADIENTS = [
    linear("gilt", (0, "#ffe98f"), (0.5, GOLD), (1, "#e59a22"), to=(0.5, 1)),
    linear("sunk", (0, "#e39c25"), (1, "#f8cf58"), to=(0.5, 1)),
    linear("azure", (0, "#a5e2ff"), (0.5, BLUE), (1, "#3578c8"), to=(0.5, 1)),
    linear("ruby", (0, "#f2776c"), (1, "#c43b3c")),
    linear("timber", (0, WOOD), (1, "#7d4f2a")),
    linear("ember", (0, "#ffb04f"), (0.5, ORANGE), (1, "#d4621a"), to=(0.4, 1)),
    linear("steel", (0, "#e6edf5"), (1, "#9fb0c4")),
    radial("glow", (0, WHITE, 1), (0.25, WHITE, 0.6), (0.6, WHITE, 0.16), (1, WHITE, 0)),
    *pieces.paints(pieces.BOXWOOD),
]


def gilded(*shapes):
    return group(*shapes, fill=GILT, stroke=GILT_EDGE, stroke_width=3)


def gleam(data, width=3.5):
    return line(data, WHITE, width, stroke_opacity=0.7)


def twinkle(x, y, radius, colour=GILT_LIGHT):
    return placed(x, y, radius / 10, path("M0-10Q1.2-1.2 10 0Q1.2 1.2 0 10Q-1.2 1.2-10 0Q-1.2-1.2 0-10Z", fill=colour))


def ivory_piece(kind):
    return pieces.carved(pieces.CLASSIC[kind], pieces.BOXWOOD)


def coin():
    stamp = "M35 58L31 36L42 44L50 30L58 44L69 36L65 58ZM35 62H65V67H35Z"
    return group(
        circle(50, 52.5, 43, fill=GILT_SHADE, stroke=GILT_EDGE, stroke_width=3),
        gilded(circle(50, 48.5, 43)),
        circle(50, 48.5, 32.5, fill="url(#sunk)", stroke="#c9821a", stroke_width=2.5),
        placed(0, 1.5, 1, path(stamp, fill="#b9731a")),
        placed(0, -1, 1, path(stamp, fill=GILT_LIGHT)),
        gleam("M14 38A38 38 0 0 1 35 14", 3),
    )


def stack(x, bottom, count):
    def lying(y):
        edge = path(f"M{x - 22} {y}v9a22 9 0 0 0 44 0v-9Z", fill=GILT_SHADE)
        return edge + ellipse(x, y, 22, 9, fill=GILT) + ellipse(x, y, 14, 4.8, fill="url(#sunk)", stroke="none")

    return group(*(lying(bottom - 11 * i) for i in range(count)), stroke=GILT_EDGE, stroke_width=2.2)


def coins():
    return stack(60, 62, 5) + stack(27, 72, 3) + placed(45, 43, 0.53, coin()) + twinkle(22, 24, 10)


def key():
    outline = (
        "M-6-6A24 24 0 1 1 6-6V50Q0 58-6 50V46H-22V37H-15V31H-22V22H-6Z" "M0-39A9.5 9.5 0 0 0 0-20A9.5 9.5 0 0 0 0-39Z"
    )
    shapes = gilded(path(outline, fill_rule="evenodd"), rect(-11, -6, 22, 8, 4))
    return placed(51, 51, 0.98, shapes, gleam("M-16.5-30A16.5 16.5 0 0 1-3-46", 3), turn=-45)


def energy():
    bolt = "M46 6H74L59 37H82L35 95L44 56H21Z"
    return path(bolt, fill="url(#azure)", stroke="#1c4c86", stroke_width=3.5) + gleam("M50 13L32 49")


def gold_star():
    tips = [polar(50, 54, 46, 72 * i) for i in range(5)]
    notches = [polar(50, 54, 24, 72 * i + 36) for i in range(5)]
    facets = "".join(polyline([(50, 54), tip, notch]) + "Z" for tip, notch in zip(tips, notches))
    return group(
        path(star(50, 54, 46, waist=0.52), fill=GILT, stroke=GILT_EDGE, stroke_width=6),
        path(star(50, 54, 46, waist=0.52), fill=GILT),
        path(facets, fill="#c97a10", fill_opacity=0.35),
    )


def empty_star():
    return path(star(50, 54, 46, waist=0.52), fill="#1b212b", stroke="#4a576a", stroke_width=4)


def score():
    return group(
        group(
            path("M29 55L19 89L33 85L41 96L52 62ZM71 55L81 89L67 85L59 96L48 62Z"),
            fill="url(#ruby)",
            stroke="#7a1f24",
            stroke_width=3,
        ),
        gilded(path(star(50, 41, 37, points=14, waist=0.87))),
        circle(50, 41, 25, fill="url(#ember)", stroke="#a85a12", stroke_width=2.5),
        path(star(50, 42, 18, waist=0.5), fill=GILT_LIGHT),
    )


def gift():
    box = {"fill": "url(#ruby)", "stroke": "#7a1f24", "stroke_width": 3}
    return group(
        rect(17, 44, 66, 48, 5, **box),
        rect(18.5, 49, 63, 6, fill=BLACK, fill_opacity=0.18),
        rect(11, 32, 78, 17, 4, **box),
        gilded(
            rect(42, 49, 16, 43),
            rect(41, 32, 18, 17),
            path("M50 31C42 6 22 4 23 18C24 29 38 32 50 31C62 32 76 29 77 18C78 4 58 6 50 31Z"),
            rect(43, 23, 14, 11, 5),
        ),
        gleam("M17 38H32", 3),
    )


def chest():
    edge = "#3f2513"
    return group(
        group(
            path("M9 50V40C9 25 18 17 30 17H70C82 17 91 25 91 40V50Z"),
            rect(11, 50, 78, 36, 4),
            fill="url(#timber)",
            stroke=edge,
            stroke_width=3,
        ),
        line("M12 32H88M12 68H88", edge, 1.6, stroke_opacity=0.5),
        gilded(
            path(
                "M20 86V38C20 26 23 19 27 16H37C33 20 31 27 31 38V86ZM80 86V38C80 26 77 19 73 16H63"
                "C67 20 69 27 69 38V86Z"
            ),
            rect(7, 45, 86, 9, 3),
            path(mirrored("M0 40L10 40L10 58C10 63 5 67 0 68")),
        ),
        circle(50, 51, 3.6, fill=edge),
        line("M50 52V59", edge, 3),
    )


def trophy():
    handles = "M27 20H11C10 38 18 47 32 49M73 20H89C90 38 82 47 68 49"
    return group(
        line(handles, GILT_EDGE, 10),
        line(handles, GOLD, 4.5),
        gilded(
            path(mirrored("M0 56L5 56C5 68 7 73 16 78")),
            path(mirrored("M0 12L26 12C27 42 20 61 0 63")),
            rect(20, 7, 60, 8, 4),
        ),
        rect(26, 77, 48, 16, 3, fill="url(#timber)", stroke="#3f2513", stroke_width=3),
        rect(39, 82, 22, 6, 1.5, fill=GOLD),
        path(star(50, 36, 13, waist=0.5), fill=GILT_LIGHT),
        gleam("M31 21C31 32 32 40 36 47", 3),
    )


def crown():
    return group(
        gilded(
            path(mirrored("M0 20L18 52L39 32L31 74")), *pieces.pearls(6.5, (0, 18), (39, 29)), rect(16, 71, 68, 14, 5)
        ),
        path("M50 46L57 56L50 66L43 56Z", fill="url(#ruby)", stroke="#7a1f24", stroke_width=2),
        group(*pieces.pearls(2.8, (0, 78), (18, 78)), fill="#3578c8"),
    )


def disc(colour):
    return circle(50, 50, 50, fill=colour)


def shoulders(colour):
    return path("M17 87.56C21 74 35 69 50 69S79 74 83 87.56A50 50 0 0 1 17 87.56Z", fill=colour)


def stranger():
    return disc("#3d4a5c") + shoulders("#a9b6c7") + circle(50, 43, 19, fill="#a9b6c7")


def piece_avatar(kind, colour):
    return disc(colour) + circle(50, 50, 42, fill=WHITE, fill_opacity=0.12) + placed(14, 11, 0.72, ivory_piece(kind))


def robot():
    return group(
        disc("#35506e"),
        shoulders("#7f92a9"),
        line("M50 28V17", "#c9d5e3", 3.5),
        circle(50, 15, 5, fill=ORANGE),
        rect(16, 41, 68, 17, 5, fill="#7f92a9"),
        rect(22, 26, 56, 47, 15, fill="url(#steel)"),
        rect(28, 35, 44, 22, 11, fill=GROUND),
        group(*pieces.pearls(4.6, (10.5, 46)), fill="#7fe0ff"),
        line("M43 64.5H57", "#5b6d84", 3),
    )


def child(ground, shirt, hair, behind, fringe):
    return group(
        disc(ground),
        path(behind, fill=hair),
        shoulders(shirt),
        path("M42 60H58V70C55 78 45 78 42 70Z", fill=mix(SKIN, WOOD, 0.35)),
        group(ellipse(50, 45, 19, 22), *pieces.pearls(4, (19, 47)), fill=SKIN),
        path(fringe, fill=hair),
        group(*pieces.pearls(2.3, (7.5, 47)), fill="#33261c"),
        line("M44 56Q50 61 56 56", "#a8503c", 2),
    )


def logo():
    shield = "M0 3C13 10 26 12 41 12L41 48C41 72 24 88 0 97"
    return group(
        path(mirrored(shield), fill=GILT, stroke=GILT_EDGE, stroke_width=1),
        placed(
            4.5,
            4.4,
            0.91,
            path(mirrored(shield), fill="url(#ember)", stroke=GILT_EDGE, stroke_width=1),
            path("M50 3C63 10 76 12 91 12V48H9C9 72 26 88 50 97Z", fill="#7a2f06", fill_opacity=0.22),
        ),
        placed(20, 16, 0.62, ivory_piece("knight")),
        path(star(50, 82, 4.5, waist=0.48), fill=GILT_LIGHT),
    )


def app_icon():
    return group(
        rect(2, 2, 96, 96, 22, fill="url(#ember)"),
        path("M50 2H76A22 22 0 0 1 98 24V50H2V76A22 22 0 0 0 24 98H50Z", fill="#7a2f06", fill_opacity=0.2),
        placed(11, 8, 0.81, ivory_piece("knight")),
    )


def stage(*actors):
    """A corner of board under a soft halo, on which an empty state is acted out."""

    def corner(column, row):
        return 50 + (column - row) * 11, 57 + (column + row) * 4.4

    tiles = [
        path(
            polyline([corner(x, y), corner(x + 1, y), corner(x + 1, y + 1), corner(x, y + 1)]) + "Z",
            fill=WOOD if (x + y) % 2 else "#ecd5ab",
        )
        for x in range(4)
        for y in range(4)
    ]
    edge = path("M6 74.6L50 70L94 74.6V79L50 96.6L6 79Z", fill="#6b4426")
    return group(
        circle(50, 46, 43, fill=RAISED, fill_opacity=0.6),
        edge,
        *tiles,
        ellipse(50, 76, 19, 5.5, fill=BLACK, fill_opacity=0.25),
        *actors,
    )


def badge(colour, mark):
    return circle(76, 27, 12, fill=colour) + line(mark, WHITE, 3.2)


def pictures():
    cloud = "M68 35A7 7 0 0 1 67 21A10 10 0 0 1 86 22A6.5 6.5 0 0 1 86 35Z"
    avatars = zip(pieces.CLASSIC, (GREEN, "#8a6fd1", ORANGE, BLUE, RED, "#36a79c"))
    return {
        "coin": coin(),
        "coins": coins(),
        "key": key(),
        "energy": energy(),
        "score": score(),
        "star": gold_star(),
        "star-empty": empty_star(),
        "gift": gift(),
        "chest": chest(),
        "trophy": trophy(),
        "crown": crown(),
        "avatar": stranger(),
        "avatar-engine": robot(),
        **{f"avatar-{i}": piece_avatar(kind, colour) for i, (kind, colour) in enumerate(avatars, 1)},
        "character_boy": child(
            BLUE,
            IVORY,
            "#5a3820",
            "M30 44C24 8 76 8 70 44Z",
            "M30 44C26 12 74 12 70 44C67 40 66 36 65 32C56 37 44 37 36 33C35 37 33 41 30 44Z",
        ),
        "character_girl": child(
            GREEN,
            ORANGE,
            "#7a3a1e",
            "M24 74C17 0 83 0 76 74Z",
            "M30 46C24 12 76 12 70 46C64 42 58 36 56 30C50 38 40 43 30 46Z",
        ),
        "spark": twinkle(50, 50, 48, WHITE),
        "glow": circle(50, 50, 50, fill="url(#glow)"),
        "confetti": path("M34 10C46 14 58 14 72 10C60 36 78 62 66 90C54 86 42 86 28 90C40 62 22 36 34 10Z", fill=WHITE),
        "logo": logo(),
        "app-icon": app_icon(),
        "empty-solved": stage(
            placed(21, 24, 0.58, trophy()), twinkle(17, 30, 6), twinkle(83, 22, 8), twinkle(84, 50, 4)
        ),
        "empty-custom": stage(placed(17, 17, 0.66, ivory_piece("pawn")), badge(ORANGE, "M76 21.5V32.5M70.5 27H81.5")),
        "empty-offline": stage(
            placed(19, 21, 0.62, ivory_piece("rook")),
            path(cloud, fill="url(#steel)"),
            line("M73 23L80 30M80 23L73 30", RED, 2.6),
        ),
    }


def main():
    for name, drawing in pictures().items():
        save(f"pictures/{name}", drawing, gradients=GRADIENTS)


if __name__ == "__main__":
    main()
