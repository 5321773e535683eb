#!/usr/bin/env python3
"""Draws a flag for every entry of the language list into assets/flags/, simplified to be read at icon size."""

from svg import BLACK, RAISED, WHITE, circle, ellipse, group, line, mirrored, path, placed, polar, rect, save, star

WIDTH, HEIGHT = 90, 60


def field(colour):
    return rect(0, 0, WIDTH, HEIGHT, fill=colour)


# Each band runs on under the next, so that no seam shows between them.
def rows(*colours):
    step = HEIGHT / len(colours)
    return "".join(rect(0, i * step, WIDTH, HEIGHT - i * step, fill=colour) for i, colour in enumerate(colours))


def columns(*colours):
    step = WIDTH / len(colours)
    return "".join(rect(i * step, 0, WIDTH - i * step, HEIGHT, fill=colour) for i, colour in enumerate(colours))


def united_states():
    stars = "".join(star(4.2 + 3.5 * x, 4 + 4.05 * y, 1.8) for y in range(7) for x in range(10) if (x + y) % 2 == 0)
    return rows(*["#c22b3d", WHITE] * 6, "#c22b3d") + rect(0, 0, 40, 32.3, fill="#2b3a75") + path(stars, fill=WHITE)


def union():
    return group(
        field("#1b3480"),
        path("M0 0H10L90 53V60H80L0 7Z", fill=WHITE),
        path("M90 0H80L0 53V60H10L90 7Z", fill=WHITE),
        path(
            "M0 0L45 30H38L0 4.7ZM90 0L45 30V25.3L83 0ZM90 60L45 30H52L90 55.3ZM0 60L45 30V34.7L7 60Z", fill="#cf1b34"
        ),
        path("M35 0H55V20H90V40H55V60H35V40H0V20H35Z", fill=WHITE),
        path("M39 0H51V24H90V36H51V60H39V36H0V24H39Z", fill="#cf1b34"),
    )


def australia():
    places = ((22.5, 45, 8.5), (68, 11, 4.2), (56, 27, 4.2), (79, 23, 4.2), (68, 49, 4.2))
    stars = "".join(star(x, y, radius, points=7, waist=0.45) for x, y, radius in places) + star(73, 33, 2.4)
    return field("#1b3480") + placed(0, 0, 0.5, union()) + path(stars, fill=WHITE)


def canada():
    leaf = "M0 10L3.5 17L7.5 15L5.5 27L11 21.5L12 25L18 24L16 30.5L18.5 32L9 39.5L10 43L0.8 42L1 51"
    return columns("#d9262c", WHITE, WHITE, "#d9262c") + path(mirrored(leaf, axis=45), fill="#d9262c")


def quebec():
    lily = mirrored(
        "M0 -9C3.5 -5 3 -2 1.3 1C3 -4 8 -3 7 1.5C6 3 4 0 2.5 2.5L3.5 2.5L3.5 4L1.8 4L3.5 7L1.3 6L0 9", axis=0
    )
    lilies = (placed(x, y, 1, path(lily)) for x in (20, 70) for y in (12.5, 47.5))
    return field("#1650b0") + group(rect(40, 0, 10, HEIGHT), rect(0, 25, WIDTH, 10), *lilies, fill=WHITE)


def spain():
    red = "#c4202a"
    return group(
        rows(red, "#fcc51e", "#fcc51e", red),
        path("M22 26H34V35A6 6 0 0 1 22 35Z", fill="#f4efe6", stroke=red, stroke_width=0.8),
        path("M22 26H28V41A6 6 0 0 0 34 35V33H22ZM23 24.5L21.5 20.5L28 18.5L34.5 20.5L33 24.5Z", fill=red),
        line("M17.5 27V39M38.5 27V39", "#f4efe6", 2.2),
        line("M16 32.5H19M37 32.5H40M16 40H19M37 40H40", red, 1.6),
    )


def mexico():
    eagle = "M39 24L42 21.5L45 24C47 19 53 20 54 27L55 33L51 31L50 35L45 33L43 36L42.5 31L41.5 25Z"
    return group(
        columns("#0b7048", WHITE, "#ce2030"),
        line("M35 31A10 10 0 0 0 55 33", "#3f8f48", 2.4),
        line("M41 36.5H49", "#3a9db5", 2),
        path(eagle, fill="#7c4f25"),
    )


def portugal():
    return group(
        columns(*["#0b6b38"] * 2, *["#dd2a24"] * 3),
        group(
            circle(36, 30, 12.5),
            ellipse(36, 30, 12.5, 5),
            ellipse(36, 30, 5, 12.5),
            fill="none",
            stroke="#fcd630",
            stroke_width=2.2,
        ),
        path("M29 22H43V32A7 7 0 0 1 29 32Z", fill="#dd2a24", stroke=WHITE, stroke_width=0.8),
        path("M32 25H40V32A4 4 0 0 1 32 32Z", fill=WHITE),
        line("M36 27V33M34 30H38", "#1b3480", 1.5),
    )


def brazil():
    stars = ((38, 32), (43, 36), (46, 31.5), (50, 37), (46, 40), (50, 24))
    return group(
        field("#14994a"),
        path("M45 6L82 30L45 54L8 30Z", fill="#fcdc20"),
        circle(45, 30, 14.5, fill="#1b3480"),
        path("M31.7 24.2Q47 22 59.4 31.8L58.7 34.8Q46 25 30.8 27.2Z", fill=WHITE),
        group(*(circle(x, y, 0.8) for x, y in stars), fill=WHITE),
    )


def turkey():
    red = "#e01a27"
    return group(
        field(red),
        circle(32, 30, 15, fill=WHITE),
        circle(35.8, 30, 12, fill=red),
        path(star(51, 30, 7.5, turn=-90), fill=WHITE),
    )


def kazakhstan():
    rays = star(49, 26, 15, points=28, waist=0.68)
    eagle = mirrored("M0 42C9 43 17 39 23 30C23 41 14 47 4 47L5 50L0 52", axis=49)
    ornament = "".join(f"M9 {y}l3.5 4l-3.5 4l-3.5-4Z" for y in range(3, 57, 9))
    return field("#10aec9") + group(path(rays), path(eagle), path(ornament), fill="#fdcb22")


def china():
    small = ((30, 6, 23), (36, 12, 46), (36, 21, 70), (30, 27, 21))
    stars = star(15, 15, 9) + "".join(star(x, y, 3, turn=turn) for x, y, turn in small)
    return field("#e0271e") + path(stars, fill="#fddc20")


def taiwan():
    blue = "#1a2c94"
    return group(
        field("#e5222a"),
        rect(0, 0, 45, 30, fill=blue),
        path(star(22.5, 15, 11.3, 12, 0.52), fill=WHITE),
        circle(22.5, 15, 6, fill=WHITE, stroke=blue, stroke_width=0.9),
    )


def korea():
    def trigram(bearing, bars):
        shapes = (
            f"M-7.5 {y}h15v2.5h-15Z" if whole else f"M-7.5 {y}h6.8v2.5h-6.8ZM0.7 {y}h6.8v2.5h-6.8Z"
            for y, whole in zip((-5, -1.25, 2.5), bars)
        )
        return placed(*polar(45, 30, 27, bearing), 1, path("".join(shapes), fill=BLACK), turn=bearing)

    swirl = path("M-15 0A7.5 7.5 0 0 0 0 0A7.5 7.5 0 0 1 15 0A15 15 0 0 1-15 0Z", fill="#11479f")
    return group(
        field(WHITE),
        placed(45, 30, 1, circle(0, 0, 15, fill="#cd2e3a"), swirl, turn=34),
        trigram(-56, (1, 1, 1)),
        trigram(56, (0, 1, 0)),
        trigram(124, (0, 0, 0)),
        trigram(236, (1, 0, 1)),
    )


def globe():
    lines = "M45 12C33 22 33 38 45 48C57 38 57 22 45 12M28 24H62M28 36H62"
    return field(RAISED) + group(circle(45, 30, 18), path(lines), fill="none", stroke="#a9b6c7", stroke_width=2.5)


FLAGS = {
    "en-US": united_states(),
    "en-CA": canada(),
    "en-GB": union(),
    "en-AU": australia(),
    "fr-FR": columns("#1b3c98", WHITE, "#e42f3b"),
    "fr-CA": quebec(),
    "de-DE": rows("#0c0c0c", "#dc1a1a", "#fdcb12"),
    "es": spain(),
    "es-MX": mexico(),
    "pt-PT": portugal(),
    "pt-BR": brazil(),
    "it": columns("#12924a", WHITE, "#ce2b37"),
    "uk-UA": rows("#1561bd", "#fdd51a"),
    "pl": rows(WHITE, "#dc1f40"),
    "ru": rows(WHITE, "#1542a8", "#d52b22"),
    "tr": turkey(),
    "kk-KZ": kazakhstan(),
    "zh-Hans": china(),
    "zh-Hant": taiwan(),
    "ko": korea(),
    "ja-JP": field(WHITE) + circle(45, 30, 18, fill="#c41233"),
    "th": rows("#b01e35", WHITE, "#2d2a5a", "#2d2a5a", WHITE, "#b01e35"),
    "vi": field("#da2820") + path(star(45, 31, 18), fill="#fde01a"),
    "ar": rows("#0f8442", WHITE, "#0c0c0c") + rect(0, 0, 24, HEIGHT, fill="#d81e2c"),
    "default": globe(),
}


def main():
    for locale, drawing in FLAGS.items():
        save(f"flags/{locale}", drawing, size=(WIDTH, HEIGHT))


if __name__ == "__main__":
    main()
