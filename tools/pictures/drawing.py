"""Expands the shorthand of one picture into plain SVG."""

import math
from copy import deepcopy
from xml.etree.ElementTree import Element, tostring

from library import PictureError, numbers, substitute
from paint import Definitions, resolve_shades
from terrain import scatter

GLYPH_SIZE = 512
SCENERY_REACH = 400
PLACEMENT = {"at": "translate", "turn": "rotate", "scale": "scale"}


def group(children, attributes=None):
    element = Element("g", attributes or {})
    element.extend(children)
    return element


def silhouette(element, colour, width):
    """A copy in one colour, swollen by `width`. Anything see-through is left out."""
    copy = deepcopy(element)
    for part in set(copy.iter()):  # Repeats share their elements.
        part[:] = [child for child in part if not {"opacity", "filter", "clip-path"} & child.attrib.keys()]
        if part.get("fill") not in (None, "none"):
            part.set("fill", colour)
        if "stroke-width" in part.attrib:
            part.set("stroke-width", str(float(part.get("stroke-width")) + 2 * width))
        part.attrib.pop("stroke", None)
    return group([copy], {"fill": colour, "stroke": colour, "stroke-width": str(2 * width)})


class Drawing:
    """Walks a <picture>. Each method named draw_TAG expands the children of the shorthand element TAG."""

    def __init__(self, library, picture):
        self.library = library
        self.picture = picture
        self.definitions = Definitions()
        self.landmarks = []

    def plain_svg(self):
        picture = self.picture
        width, height = picture.size
        root = Element("svg", {
            "xmlns": "http://www.w3.org/2000/svg", "viewBox": f"0 {picture.top} {width} {height}",
            "width": str(round(width * picture.density)), "height": str(round(height * picture.density)),
            "stroke-linejoin": "round", "stroke-linecap": "round"})
        try:
            root.extend([self.definitions.element, *self.children(picture.element, picture.values)])
        except (PictureError, KeyError, ValueError) as error:
            raise PictureError(f"{picture.sheet}: {picture.name}: {error}") from None
        return tostring(root, encoding="unicode")

    def children(self, element, values):
        return [self.expand(child, values) for child in element if child.tag != "row"]

    def expand(self, element, values):
        given = {key: resolve_shades(substitute(text, values)) for key, text in element.attrib.items()}
        common = self.take_common(given)
        shorthand = getattr(self, f"draw_{element.tag}", None)
        if shorthand:
            return group(shorthand(element, given, values), common)
        plain = Element(element.tag, {key: self.definitions.paint(text) for key, text in given.items()} | common)
        plain.extend(self.children(element, values))
        return plain

    def take_common(self, given):
        """Removes the attributes that any element may carry, and returns their plain form."""
        if "room" in given:
            self.landmarks.append((complex(*numbers(given["at"])), float(given.pop("room"))))
        moves = [f"{move}({given.pop(key)})" for key, move in PLACEMENT.items() if key in given]
        common = {"transform": " ".join(moves)} if moves else {}
        if "opacity" in given:
            common["opacity"] = given.pop("opacity")
        if "blur" in given:
            common["filter"] = self.definitions.blur(given.pop("blur"))
        return common

    def draw_draw(self, _, given, values):
        shape = self.library.find(self.library.shapes, "shape", given.pop("shape"))
        defaults = {key: substitute(text, values | given) for key, text in shape.attrib.items() if key != "name"}
        return self.children(shape, values | defaults | given)

    def draw_outline(self, element, given, values):
        drawn = group(self.children(element, values))
        return [silhouette(drawn, given.get("colour", values["ink"]), float(given["width"])), drawn]

    def draw_inside(self, element, _, values):
        base, *contents = self.children(element, values)
        edge = deepcopy(base)
        edge.set("fill", "none")
        return [base, group(contents, {"clip-path": self.definitions.clip(deepcopy(base))}), edge]

    def draw_mirror(self, element, given, values):
        half = self.children(element, values)
        return [*half, group(half, {"transform": f"translate({2 * float(given.get('x', 0))}) scale(-1 1)"})]

    def draw_repeat(self, element, given, values):
        drawn = self.children(element, values)
        x, y = numbers(given.get("step", "0 0"))
        angle = float(given.get("angle", 0))
        return [group(drawn, {"transform": f"translate({x * i} {y * i}) rotate({angle * i})"})
                for i in range(int(given["count"]))]

    def draw_glyph(self, _, given, values):
        body = self.library.find(self.library.glyphs, "glyph", given["name"])["body"]
        scale = float(given["size"]) / GLYPH_SIZE
        path = Element("path", {
            "d": body.split(' d="')[1].split('"')[0], "fill": self.definitions.paint(given["fill"]),
            "stroke": given.get("edge", values["ink"]), "stroke-width": str(2 * float(given.get("width", 0)) / scale),
            "paint-order": "stroke", "transform": f"scale({scale}) translate({-GLYPH_SIZE / 2} {-GLYPH_SIZE / 2})"})
        return [path]

    def draw_scatter(self, element, given, values):
        picture, area = self.picture, numbers(given["area"])
        obstacles, top, bottom = [], -math.inf, math.inf
        if "verge" in given:
            # Things stand up from their place, so they need more room below an obstacle than above it.
            obstacles = self.landmarks + [(point, float(given["verge"])) for point in picture.road.samples]
            obstacles = [(centre + radius * 0.25j, radius) for centre, radius in obstacles]
            top, bottom = picture.top - SCENERY_REACH, picture.top + picture.size[1] + SCENERY_REACH
        if area[1] > bottom or area[1] + area[3] < top:
            return []
        kinds = self.children(element, values)
        least, most = numbers(given.get("sizes", "1 1"))
        places = scatter(given["seed"], int(given["count"]), area, float(given.get("gap", 0)), obstacles)
        return [group([kinds[int(kind * len(kinds))]], {
            "transform": f"translate({point.real:.1f} {point.imag:.1f}) scale({least + (most - least) * size:.2f})"})
            for point, kind, size in places if top < point.imag < bottom]
