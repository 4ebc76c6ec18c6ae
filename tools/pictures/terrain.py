"""A map's road, and places for scenery that keep off it."""

import math
import random


class Road:
    """A smooth curve that enters a map at the bottom, passes its nodes in order and ends at the last."""

    def __init__(self, layout):
        nodes = [complex(*node) for node in layout["nodes"]]
        entrance = complex(nodes[0].real, layout["size"][1] + 100)
        points = [entrance, entrance, *nodes, nodes[-1]]
        self.curves = [(b, b + (c - a) / 5, c - (d - b) / 5, c)
                       for a, b, c, d in zip(points, points[1:], points[2:], points[3:])]
        self.samples = [self._point(curve, step / 8) for curve in self.curves for step in range(9)]

    @staticmethod
    def _point(curve, t):
        return sum(math.comb(3, i) * (1 - t) ** (3 - i) * t ** i * point for i, point in enumerate(curve))

    def path(self):
        def text(points):
            return " ".join(f"{point.real:.0f} {point.imag:.0f}" for point in points)

        return f"M{text(self.curves[0][:1])}" + "".join(f"C{text(curve[1:])}" for curve in self.curves)


def scatter(seed, count, area, gap, obstacles):
    """Up to `count` places in `area`, `gap` apart and outside the (centre, radius) obstacles, from the top down.

    Each comes with two numbers from 0 to 1, which choose what stands there and how large it is.
    """
    chance = random.Random(seed).random
    left, top, width, height = area
    near = [(centre, radius) for centre, radius in obstacles if top - radius < centre.imag < top + height + radius]
    places = []
    for _ in range(count * 6):
        point = complex(left + chance() * width, top + chance() * height)
        if len(places) < count and all(abs(point - centre) >= radius for centre, radius in near):
            near.append((point, gap))
            places.append((point, chance(), chance()))
    return sorted(places, key=lambda place: place[0].imag)
