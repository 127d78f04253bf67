#!/usr/bin/env python3
"""Writes a ring of turned copies of one petal as a single path, with the dashes that keep its overlaps.

    scripts/petal-ring.py PETAL TURN [TURN ...]

PETAL is the path data of one closed petal (M, L, H, V, C, Q and Z, in either case); each TURN is in degrees, in the
order in which the petals lie, each over the ones before it. It prints the `d` of one path that runs through every
petal without lifting the pen, and the `stroke-dasharray` that leaves out each stretch of outline that a later petal
covers, together with the joins between petals that do not meet. Filled and stroked as the petal was, the path draws
what the petals drew one by one, as long as the fill looks the same under every turn (a flat colour, or a radial
gradient centred on the turning point) and the outline is opaque."""
import math
import re
import sys

NUMBER = r"[-+]?(?:\d*\.\d+|\d+\.?)(?:[eE][-+]?\d+)?"
SAMPLES = 400  # points along each segment, for lengths and for the covered stretches


def segments(data):
    """The petal's outline as ('L', start, end), ('Q', start, control, end) and ('C', start, c1, c2, end)."""
    tokens = re.findall(r"[MmLlHhVvCcQqZz]|" + NUMBER, data)
    index, command, at, start, found = 0, None, (0.0, 0.0), (0.0, 0.0), []

    def take(count):
        nonlocal index
        values = tokens[index:index + count]
        if len(values) < count or any(re.fullmatch(r"[A-Za-z]", value) for value in values):
            sys.exit(f"petal-ring: the petal's path ends or breaks off in a '{command}'")
        index += count
        return [float(value) for value in values]

    while index < len(tokens):
        if re.fullmatch(r"[A-Za-z]", tokens[index]):
            command = tokens[index]
            index += 1
        if command is None:
            sys.exit("petal-ring: the petal's path does not start with a command")
        relative, kind = command.islower(), command.upper()
        dx, dy = at if relative else (0.0, 0.0)
        point = lambda x, y: (dx + x, dy + y)
        if kind == "M":
            if found:
                sys.exit("petal-ring: the petal must be one closed outline")
            at = start = point(*take(2))
            command = "l" if relative else "L"
        elif kind == "L":
            end = point(*take(2))
            found.append(("L", at, end))
            at = end
        elif kind in "HV":
            value = take(1)[0]
            end = (dx + value if relative else value, at[1]) if kind == "H" else (at[0], dy + value if relative else value)
            found.append(("L", at, end))
            at = end
        elif kind == "Q":
            values = take(4)
            found.append(("Q", at, point(*values[:2]), point(*values[2:])))
            at = found[-1][-1]
        elif kind == "C":
            values = take(6)
            found.append(("C", at, point(*values[:2]), point(*values[2:4]), point(*values[4:])))
            at = found[-1][-1]
        elif kind == "Z":
            if math.dist(at, start) > 1e-9:
                found.append(("L", at, start))
            at = start
    if not found or math.dist(found[0][1], found[-1][-1]) > 1e-6:
        sys.exit("petal-ring: the petal must be one closed outline")
    return found


def point_on(segment, t):
    kind, *points = segment
    u = 1 - t
    if kind == "L":
        weights = (u, t)
    elif kind == "Q":
        weights = (u * u, 2 * u * t, t * t)
    else:
        weights = (u * u * u, 3 * u * u * t, 3 * u * t * t, t * t * t)
    return tuple(sum(w * p[axis] for w, p in zip(weights, points)) for axis in (0, 1))


def turned(segment, degrees):
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return (segment[0],) + tuple((c * x - s * y, s * x + c * y) for x, y in segment[1:])


def outline_points(petal, samples):
    return [petal[0][1]] + [point_on(segment, k / samples) for segment in petal for k in range(1, samples + 1)]


def inside(point, polygon):
    x, y = point
    crossings = False
    for (x1, y1), (x2, y2) in zip(polygon, polygon[1:] + polygon[:1]):
        if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
            crossings = not crossings
    return crossings


def number(value):
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def written(segment):
    letter = {"L": "L", "Q": "Q", "C": "C"}[segment[0]]
    return letter + " ".join(f"{number(x)} {number(y)}" for x, y in segment[2:])


def ring(petal, turns):
    petals = [[turned(segment, degrees) for segment in petal] for degrees in turns]
    shapes = [outline_points(each, 60) for each in petals]
    data = "M{} {}".format(*map(number, petals[0][0][1]))
    runs = []  # [shown, length]

    def run(shown, length):
        if runs and runs[-1][0] == shown:
            runs[-1][1] += length
        elif length > 0:
            runs.append([shown, length])

    for index, each in enumerate(petals):
        if index and math.dist(each[0][1], petals[index - 1][-1][-1]) > 1e-6:
            data += "L{} {}".format(*map(number, each[0][1]))
            run(False, math.dist(each[0][1], petals[index - 1][-1][-1]))
        data += "".join(written(segment) for segment in each)
        points = outline_points(each, SAMPLES)
        for a, b in zip(points, points[1:]):
            middle = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
            run(not any(inside(middle, later) for later in shapes[index + 1:]), math.dist(a, b))
    if not runs[0][0]:
        runs.insert(0, [True, 0.0])
    lengths = [length for _, length in runs] + ([1.0] if len(runs) % 2 else [])
    return data + "Z", " ".join(number(length) for length in lengths)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__.split("\n\n")[1].strip())
    try:
        turns = [float(each) for each in sys.argv[2:]]
    except ValueError:
        sys.exit("petal-ring: each turn is a number of degrees")
    data, dashes = ring(segments(sys.argv[1]), turns)
    print(f'd="{data}"')
    print(f'stroke-dasharray="{dashes}"')


if __name__ == "__main__":
    main()
