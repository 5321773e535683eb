"""Builds the small part of SVG that Qt draws: shapes, gradients, transforms and opacity."""

import math
import re
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"

GROUND, CARD, RAISED = "#171c24", "#232b36", "#2f3947"
IVORY, WOOD, ORANGE, GOLD = "#f3ead8", "#b98552", "#f28a2e", "#f5c242"
GREEN, RED, BLUE, WHITE, BLACK = "#58b368", "#e0574f", "#58a6e0", "#ffffff", "#000000"


def number(value):
    return f"{round(value, 3) + 0:g}" if isinstance(value, float) else str(value)


def element(tag, *children, **attributes):
    """An underscore in an attribute's name stands for a hyphen."""
    text = "".join(f' {name.replace("_", "-")}="{number(value)}"' for name, value in attributes.items())
    return f"<{tag}{text}>\n{''.join(children)}</{tag}>\n" if children else f"<{tag}{text}/>\n"


def group(*children, **style):
    return element("g", *children, **style)


def placed(x, y, scale, *children, turn=0):
    rotation = f" rotate({number(turn)})" if turn else ""
    return group(*children, transform=f"translate({number(x)} {number(y)}) scale({number(scale)}){rotation}")


def path(data, **style):
    return element("path", d=data, **style)


def line(data, colour, width, **style):
    return path(data, fill="none", stroke=colour, stroke_width=width, **style)


def circle(x, y, radius, **style):
    return element("circle", cx=x, cy=y, r=radius, **style)


def ellipse(x, y, across, down, **style):
    return element("ellipse", cx=x, cy=y, rx=across, ry=down, **style)


def rect(x, y, width, height, radius=0, **style):
    corners = {"rx": radius} if radius else {}
    return element("rect", x=x, y=y, width=width, height=height, **corners, **style)


def polyline(points):
    return "M" + "L".join(f"{number(round(x, 2))} {number(round(y, 2))}" for x, y in points)


def polar(x, y, radius, degrees):
    """The point at a bearing, measured clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def star(x, y, radius, points=5, waist=0.382, turn=0):
    corners = (polar(x, y, radius * (waist if i % 2 else 1), turn + i * 180 / points) for i in range(2 * points))
    return polyline(corners) + "Z"


def mirrored(half, axis=50):
    """Closes the right half of an outline (M, L and C only, x measured from the axis) with its reflection."""
    steps = []
    for command, text in re.findall(r"([MLC])([^MLC]+)", half):
        values = [float(value) for value in text.split()]
        steps.append((command, list(zip(values[::2], values[1::2]))))

    def write(command, points, side):
        return command + " ".join(f"{number(axis + side * x)} {number(y)}" for x, y in points)

    right = [write(command, points, 1) for command, points in steps]
    left = [
        write(command, points[-2::-1] + before[-1:], -1) for (_, before), (command, points) in zip(steps, steps[1:])
    ]
    return "".join(right + [write("L", steps[-1][1][-1:], -1)] + left[::-1]) + "Z"


def mix(first, second, share):
    """The colour that lies a share of the way from the first to the second."""
    pairs = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in pairs).hex()


def _stops(stops):
    return [
        element("stop", offset=offset, stop_color=colour, **({"stop_opacity": alpha[0]} if alpha else {}))
        for offset, colour, *alpha in stops
    ]


def linear(name, *stops, to=(0, 1), **attributes):
    """A gradient across a shape's bounds. A stop is (offset, colour) or (offset, colour, opacity)."""
    return element("linearGradient", *_stops(stops), id=name, x1=0, y1=0, x2=to[0], y2=to[1], **attributes)


def radial(name, *stops, centre=(0.5, 0.5), radius=0.5):
    return element("radialGradient", *_stops(stops), id=name, cx=centre[0], cy=centre[1], r=radius)


def save(name, *children, size=(100, 100), gradients=()):
    """Writes assets/NAME.svg with those of the gradients that the drawing uses."""
    body = group(*children, stroke_linejoin="round", stroke_linecap="round")
    used = [each for each in gradients if "url(#" + re.search(r'id="([^"]+)"', each)[1] + ")" in body]
    definitions = element("defs", *used) if used else ""
    file = ASSETS / f"{name}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(
        element("svg", definitions, body, xmlns="http://www.w3.org/2000/svg", viewBox=f"0 0 {size[0]} {size[1]}")
    )
