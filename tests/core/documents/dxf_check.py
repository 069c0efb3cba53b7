"""A pattern's DXF as ezdxf reads it, against what the pattern should hold.

    dxf_check.py FILE --insunits 4 --measurement 1 --pieces 3 --folds 3
                 --mark-lines 0 --texts 3 --extents 959.39 309.56
                 --dash 3.048 --gap 1.524 --radii 25.4 50.8 ...
                 [--values "D1 1 in   φ 14.0°"]

Prints each thing that is not so and exits 1; exits 0 when all is.
"""

import argparse
import math
import sys

import ezdxf
from ezdxf import bbox, recover

CLOSE = 1e-9  # of the file's unit
LAYERS = {"CUT": (7, "CONTINUOUS"), "FOLD": (5, "DASHED"), "MARKS": (3, "CONTINUOUS")}


def arguments():
    parser = argparse.ArgumentParser()
    parser.add_argument("file")
    parser.add_argument("--insunits", type=int, required=True)
    parser.add_argument("--measurement", type=int, required=True)
    parser.add_argument("--pieces", type=int, required=True)
    parser.add_argument("--folds", type=int, required=True)
    parser.add_argument("--mark-lines", type=int, required=True)
    parser.add_argument("--texts", type=int, required=True)
    parser.add_argument("--extents", type=float, nargs=2, required=True)
    parser.add_argument("--dash", type=float, required=True)
    parser.add_argument("--gap", type=float, required=True)
    parser.add_argument("--radii", type=float, nargs="*", default=[])
    parser.add_argument("--values")
    return parser.parse_args()


def ends(entity):
    if entity.dxftype() == "ARC":
        return entity.start_point, entity.end_point
    return entity.dxf.start, entity.dxf.end


def loops(entities, problems):
    """The number of closed loops the entities make, each end met by exactly
    one other entity's end."""
    points = []  # (point, entity index)
    for k, entity in enumerate(entities):
        for point in ends(entity):
            points.append((point, k))
    parent = list(range(len(entities)))

    def root(k):
        while parent[k] != k:
            parent[k] = parent[parent[k]]
            k = parent[k]
        return k

    for point, k in points:
        met = [j for other, j in points if j != k and other.isclose(point, abs_tol=CLOSE)]
        if len(met) != 1:
            problems.append(f"a CUT end at {point} meets {len(met)} other ends")
            continue
        parent[root(k)] = root(met[0])
    return len({root(k) for k in range(len(entities))})


def check(options):
    problems = []
    doc = ezdxf.readfile(options.file)
    recovered, auditor = recover.readfile(options.file)
    if auditor.has_errors:
        problems += [f"recover: {error.message}" for error in auditor.errors]
    audit = doc.audit()
    if audit.has_errors:
        problems += [f"audit: {error.message}" for error in audit.errors]

    if doc.dxfversion != "AC1009":
        problems.append(f"release {doc.dxfversion}")
    if doc.header.get("$INSUNITS") != options.insunits:
        problems.append(f"$INSUNITS {doc.header.get('$INSUNITS')}")
    if doc.header.get("$MEASUREMENT") != options.measurement:
        problems.append(f"$MEASUREMENT {doc.header.get('$MEASUREMENT')}")
    low, high = doc.header.get("$EXTMIN"), doc.header.get("$EXTMAX")
    width, height = options.extents
    if not (math.isclose(low[0], 0, abs_tol=CLOSE) and math.isclose(low[1], 0, abs_tol=CLOSE)):
        problems.append(f"$EXTMIN {low}")
    if not (math.isclose(high[0], width, abs_tol=1e-6) and math.isclose(high[1], height, abs_tol=1e-6)):
        problems.append(f"$EXTMAX {high}, not {width} {height}")

    for name, (colour, linetype) in LAYERS.items():
        if not doc.layers.has_entry(name):
            problems.append(f"no layer {name}")
            continue
        layer = doc.layers.get(name)
        if (layer.color, layer.dxf.linetype) != (colour, linetype):
            problems.append(f"layer {name} is {layer.color} {layer.dxf.linetype}")
    dashed = [tag.value for tag in doc.linetypes.get("DASHED").pattern_tags.tags if tag.code == 49]
    if len(dashed) != 2 or not (math.isclose(dashed[0], options.dash) and math.isclose(dashed[1], -options.gap)):
        problems.append(f"DASHED is {dashed}")

    msp = doc.modelspace()
    kinds = {}
    for entity in msp:
        key = (entity.dxf.layer, entity.dxftype())
        kinds[key] = kinds.get(key, 0) + 1
    cut = [e for e in msp if e.dxf.layer == "CUT"]
    expected = {("FOLD", "LINE"): options.folds, ("MARKS", "LINE"): options.mark_lines,
                ("MARKS", "TEXT"): options.texts}
    for key in set(kinds) | set(expected):
        if key[0] == "CUT":
            if key[1] not in ("LINE", "ARC"):
                problems.append(f"a {key[1]} on CUT")
        elif kinds.get(key, 0) != expected.get(key, 0):
            problems.append(f"{kinds.get(key, 0)} {key[1]} on {key[0]}, not {expected.get(key, 0)}")

    pieces = loops(cut, problems)
    if pieces != options.pieces:
        problems.append(f"{pieces} closed CUT loops, not {options.pieces}")
    radii = sorted(e.dxf.radius for e in cut if e.dxftype() == "ARC")
    wanted = sorted(options.radii)
    if len(radii) != len(wanted) or any(not math.isclose(a, b, abs_tol=CLOSE) for a, b in zip(radii, wanted)):
        problems.append(f"radii {radii}, not {wanted}")

    # What is cut or folded lies on the canvas, inside its margins.
    box = bbox.extents(e for e in msp if e.dxf.layer in ("CUT", "FOLD"))
    if not (box.extmin.x > 0 and box.extmin.y > 0 and box.extmax.x < width and box.extmax.y < height):
        problems.append(f"the outline's box {box.extmin} {box.extmax} is off the canvas")

    if options.values is not None:
        texts = [e.plain_text() for e in recovered.modelspace().query("TEXT")]
        if options.values not in texts:
            problems.append(f"no text {options.values!r} among {texts}")
    return problems


def main():
    problems = check(arguments())
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
