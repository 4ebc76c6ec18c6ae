"""Shades of a colour, and the gradients, blurs and clips that a picture defines on the way."""

import colorsys
import re
from xml.etree.ElementTree import Element, SubElement

SHADE = re.compile(r"#([0-9A-Fa-f]{6})([+-]\d+)")
GRADIENT = re.compile(r"(down|across|slant|radial|ball)\((.*)\)")
GRADIENTS = {
    "down": ("linearGradient", {"x2": "0", "y2": "1"}),
    "across": ("linearGradient", {}),
    "slant": ("linearGradient", {"x2": "1", "y2": "1"}),
    "radial": ("radialGradient", {}),
    "ball": ("radialGradient", {"cx": ".38", "cy": ".3", "r": ".8"}),
}


def shade(match):
    """Takes a colour some percent of the way to white or to black, keeping its hue and saturation."""
    hue, light, saturation = colorsys.rgb_to_hls(*(byte / 255 for byte in bytes.fromhex(match[1])))
    amount = int(match[2]) / 100
    light += amount * (1 - light if amount > 0 else light)
    return "#" + bytes(round(part * 255) for part in colorsys.hls_to_rgb(hue, light, saturation)).hex()


def resolve_shades(text):
    while SHADE.search(text):
        text = SHADE.sub(shade, text)
    return text


class Definitions:
    """The <defs> of one picture. Each method returns the url(...) of what it defines."""

    def __init__(self):
        self.element = Element("defs")
        self.known = {}

    def _define(self, tag, attributes, children):
        element = SubElement(self.element, tag, attributes, id=f"d{len(self.element)}")
        element.extend(children)
        return f"url(#{element.get('id')})"

    def paint(self, text):
        """Defines the gradient that `text` describes; a plain paint comes back as it is."""
        match = GRADIENT.fullmatch(text)
        if match and text not in self.known:
            stops = match[2].split(",")
            children = [self._stop(stop, index / (len(stops) - 1)) for index, stop in enumerate(stops)]
            self.known[text] = self._define(*GRADIENTS[match[1]], children)
        return self.known.get(text, text)

    @staticmethod
    def _stop(text, even_offset):
        paint, _, offset = text.strip().partition(" ")
        colour, _, opacity = paint.partition("/")
        return Element("stop", {"offset": offset or str(even_offset), "stop-color": colour,
                                "stop-opacity": opacity or "1"})

    def blur(self, radius):
        region = {"x": "-50%", "y": "-50%", "width": "200%", "height": "200%", "color-interpolation-filters": "sRGB"}
        return self._define("filter", region, [Element("feGaussianBlur", stdDeviation=radius)])

    def clip(self, outline):
        return self._define("clipPath", {}, [outline])
