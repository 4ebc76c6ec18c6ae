"""Reads the sheets: their constants, shapes, sets of variants and pictures."""

import json
import string
from dataclasses import dataclass
from xml.etree import ElementTree

from terrain import Road


class PictureError(Exception):
    """A mistake in a sheet."""


def numbers(text):
    return [float(word) for word in text.split()]


def substitute(text, values):
    try:
        return string.Template(text).substitute(values)
    except KeyError as missing:
        raise PictureError(f"no value for ${missing.args[0]} in '{text}'") from None


@dataclass
class Picture:
    """One PNG to be: a <picture> element with the values of one of its variants."""

    name: str
    sheet: str
    element: ElementTree.Element
    values: dict
    size: list
    border: list
    density: float
    top: float
    road: Road | None


class Library:
    """Everything that the sheets declare. Names are shared by all sheets."""

    def __init__(self, data, glyph_file):
        self.data = data
        self.glyphs = json.loads(glyph_file.read_text())["icons"]
        self.constants, self.shapes, self.sets, self.pictures = {}, {}, {}, {}
        sheets = {file.name: self._parse(file) for file in sorted((data / "pictures").glob("*.svg"))}
        for sheet in sheets.values():
            self._declare(sheet)
        for name, sheet in sheets.items():
            for element in sheet.findall("picture"):
                self._add_variants(name, element)

    @staticmethod
    def find(table, kind, name):
        if name not in table:
            raise PictureError(f"there is no {kind} '{name}'")
        return table[name]

    @staticmethod
    def _add(table, name, entry):
        if name in table:
            raise PictureError(f"'{name}' is declared twice")
        table[name] = entry

    @staticmethod
    def _parse(file):
        try:
            return ElementTree.parse(file).getroot()
        except ElementTree.ParseError as error:
            raise PictureError(f"{file.name}: {error}") from None

    def _declare(self, sheet):
        for element in sheet.findall("constants"):
            self.constants.update(element.attrib)
        for tag, table in ("shape", self.shapes), ("set", self.sets):
            for element in sheet.findall(tag):
                self._add(table, element.get("name"), element)

    def _add_variants(self, sheet, element):
        owner = self.find(self.sets, "set", element.get("each")) if "each" in element.attrib else element
        for row in [row.attrib for row in owner.findall("row")] or [{}]:
            values = self.constants | {key: substitute(text, self.constants) for key, text in row.items()}
            picture = self._variant(sheet, element, values)
            self._add(self.pictures, picture.name, picture)

    def _variant(self, sheet, element, values):
        given = {key: substitute(text, values) for key, text in element.attrib.items()}
        road = None
        if "map" in given:
            road = Road(json.loads((self.data / "maps" / f"{given['map']}.json").read_text()))
            values = values | {"road": road.path()}
        size, border = numbers(given["size"]), numbers(given.get("border", "0"))
        return Picture(given["name"], sheet, element, values, size, border * (4 // len(border)),
                       float(given.get("density", 2)), float(given.get("top", 0)), road)
