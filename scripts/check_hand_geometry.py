#!/usr/bin/env python3
"""Checks the whole-hand pictures against the hand overview's zoom table.

For every hand SVG under assets/art/hands/hand_*.svg it reads the pivot marker, the nail groups
(id "nail_<finger>", transform "translate(x y) rotate(a)") and the hidden finger colliders
(polygons with id "collider_<finger>"), converts them to the hand's local world units (100
pixels per unit, y up, origin at the pivot) and checks:

  * zoomed onto a finger (scale 5, the row's position and rotation, camera at the origin) the
    finger's nail lies in the middle of the view and stands upright;
  * at the whole-hand pose (scale 0.86 at (0.37, -5.73), as the scene builds it
    and the zoom-out returns to it) every nail, fingertip and collider lies
    inside the view of a 1080 x 1920 phone (10.24 x 18.2 world units), and the picture's top
    and sides stay inside the view width;
  * each nail centre lies inside its own finger's collider and no other, the colliders do not
    overlap, and each is at least 9 % of the view width across at the nail;
  * the three hands share one geometry.

Prints the numbers for assets/README.md; exits non-zero on any failure.
    python3 scripts/check_hand_geometry.py [--markdown]
"""

import glob
import math
import os
import re
import sys
import xml.etree.ElementTree as ET

ZOOM_TABLE = {  # object name: (zoom position, zoom rotation in degrees)
    "lil_finger": ((6.2, -38.01), -17.06),
    "ring_finger": ((6.0, -44.0), -5.8),
    "middle_finger": ((-1.4, -47.0), -5.8),
    "left_finger": ((-1.4, -44.7), 4.25),
    "thumb": ((-4.5, -30.2), 20.85),
}
ZOOM_SCALE = 5.0
WHOLE_SCALE = 0.86
WHOLE_POSITION = (0.37, -5.73)
VIEW_W = 10.24            # visible width in world units once the camera is fitted
VIEW_HALF_H = 9.1         # fitted camera size for a 1080 x 1920 screen
MIN_TAP = 0.09 * VIEW_W   # 9 % of the layout width
CENTRE_TOLERANCE = 0.02   # world units
ANGLE_TOLERANCE = 0.5     # degrees

SVG_NS = "{http://www.w3.org/2000/svg}"
REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))


def transform_of(el):
    t = el.get("transform", "")
    tr = re.search(r"translate\(\s*([-\d.]+)[ ,]+([-\d.]+)\s*\)", t)
    ro = re.search(r"rotate\(\s*([-\d.]+)\s*\)", t)
    x, y = (float(tr.group(1)), float(tr.group(2))) if tr else (0.0, 0.0)
    return x, y, float(ro.group(1)) if ro else 0.0


def read_hand(path):
    root = ET.parse(path).getroot()
    width, height = float(root.get("width")), float(root.get("height"))
    pivot = None
    nails, colliders = {}, {}
    for el in root.iter():
        eid = el.get("id", "")
        if eid == "pivot":
            pivot = transform_of(el)[:2]
        elif eid.startswith("nail_"):
            nails[eid[5:]] = transform_of(el)
        elif eid.startswith("collider_"):
            pts = [tuple(map(float, p.split(","))) for p in el.get("points").split()]
            colliders[eid[9:]] = pts
    if pivot is None:
        raise SystemExit(f"{path}: no pivot marker")

    def local(px, py):
        return ((px - pivot[0]) / 100.0, (pivot[1] - py) / 100.0)

    # An SVG rotation of a (clockwise on screen) is a local rotation of -a (counter-clockwise).
    nail_local = {k: (local(x, y), -a) for k, (x, y, a) in nails.items()}
    coll_local = {k: [local(x, y) for x, y in v] for k, v in colliders.items()}
    frame = (local(0, height), local(width, 0))  # bottom-left and top-right corners
    return {"size": (width, height), "pivot": pivot, "nails": nail_local,
            "colliders": coll_local, "frame": frame}


def rot(p, deg):
    a = math.radians(deg)
    return (p[0] * math.cos(a) - p[1] * math.sin(a), p[0] * math.sin(a) + p[1] * math.cos(a))


def pose(p, scale, position, rotation):
    q = rot((p[0] * scale, p[1] * scale), rotation)
    return (q[0] + position[0], q[1] + position[1])


def inside(poly, p):
    n = len(poly)
    hit = False
    for i in range(n):
        (x1, y1), (x2, y2) = poly[i], poly[(i + 1) % n]
        if (y1 > p[1]) != (y2 > p[1]):
            x = x1 + (p[1] - y1) * (x2 - x1) / (y2 - y1)
            if x > p[0]:
                hit = not hit
    return hit


def width_at(poly, centre, angle):
    """Width of a convex polygon along the line through centre perpendicular to the finger."""
    d = rot((1.0, 0.0), angle)
    lo, hi = 0.0, 0.0
    t = 0.0
    while inside(poly, (centre[0] + d[0] * t, centre[1] + d[1] * t)) and t < 5:
        t += 0.005
    hi = t
    t = 0.0
    while inside(poly, (centre[0] - d[0] * t, centre[1] - d[1] * t)) and t < 5:
        t += 0.005
    lo = t
    return lo + hi


def in_view(p):
    return abs(p[0]) <= VIEW_W / 2 and abs(p[1]) <= VIEW_HALF_H


def check(hand, name, failures):
    nails, colliders = hand["nails"], hand["colliders"]
    for finger, (position, rotation) in ZOOM_TABLE.items():
        if finger not in nails or finger not in colliders:
            failures.append(f"{name}: {finger} has no nail or no collider")
            continue
        centre, angle = nails[finger]
        w = pose(centre, ZOOM_SCALE, position, rotation)
        if math.hypot(*w) > CENTRE_TOLERANCE:
            failures.append(f"{name}: zoomed on {finger}, the nail is at {w[0]:.3f}, {w[1]:.3f}")
        upright = (angle + rotation + 180) % 360 - 180
        if abs(upright) > ANGLE_TOLERANCE:
            failures.append(f"{name}: zoomed on {finger}, the nail leans {upright:.2f} degrees")
        whole = pose(centre, WHOLE_SCALE, WHOLE_POSITION, 0.0)
        if not in_view(whole):
            failures.append(f"{name}: at the whole-hand pose the {finger} nail is off screen")
        for corner in colliders[finger]:
            if not in_view(pose(corner, WHOLE_SCALE, WHOLE_POSITION, 0.0)):
                failures.append(f"{name}: the {finger} collider leaves the whole-hand view")
        for other, poly in colliders.items():
            if inside(poly, centre) != (other == finger):
                failures.append(f"{name}: the {finger} nail centre and the {other} collider")
        tap = width_at(colliders[finger], centre, angle) * WHOLE_SCALE
        if tap < MIN_TAP:
            failures.append(f"{name}: {finger} is {tap:.2f} units wide at the whole-hand pose, "
                            f"below {MIN_TAP:.2f}")
    # Colliders must not overlap: sample a grid over the picture.
    (x0, y0), (x1, y1) = hand["frame"]
    step = 0.05
    y = y0
    while y < y1:
        x = x0
        while x < x1:
            hits = [k for k, poly in colliders.items() if inside(poly, (x, y))]
            if len(hits) > 1:
                failures.append(f"{name}: colliders {hits} overlap at {x:.2f}, {y:.2f}")
                return
            x += step
        y += step
    # Picture top and sides inside the whole-hand view (the forearm may run off the bottom).
    left, top = pose((x0, y1), WHOLE_SCALE, WHOLE_POSITION, 0.0)
    right, _ = pose((x1, y1), WHOLE_SCALE, WHOLE_POSITION, 0.0)
    if left < -VIEW_W / 2 or right > VIEW_W / 2 or top > VIEW_HALF_H:
        failures.append(f"{name}: the picture frame leaves the whole-hand view")


def report(hand, markdown):
    w, h = hand["size"]
    px, py = hand["pivot"]
    lines = [f"picture {w:.0f} x {h:.0f} px, pivot at pixel ({px:.0f}, {py:.0f}) from the top-left "
             f"= normalised ({px / w:.4f}, {1 - py / h:.4f}) from the bottom-left"]
    if markdown:
        lines.append("")
        lines.append("| Finger object | Nail centre (local units) | Finger axis (deg, CCW from up) "
                     "| Collider polygon (local units) |")
        lines.append("|---|---|---|---|")
    for finger in ZOOM_TABLE:
        (cx, cy), angle = hand["nails"][finger]
        poly = " ".join(f"({x:.3f}, {y:.3f})" for x, y in hand["colliders"][finger])
        if markdown:
            lines.append(f'| "{finger}" | ({cx:.4f}, {cy:.4f}) | {angle:.2f} | {poly} |')
        else:
            lines.append(f"{finger:14s} nail ({cx:8.4f}, {cy:8.4f})  axis {angle:7.2f}  collider {poly}")
    return "\n".join(lines)


def main():
    markdown = "--markdown" in sys.argv
    paths = sorted(glob.glob(os.path.join(REPO, "assets", "art", "hands", "hand_*.svg")))
    if not paths:
        raise SystemExit("no hand pictures under assets/art/hands/")
    failures = []
    hands = {os.path.basename(p): read_hand(p) for p in paths}
    for name, hand in hands.items():
        check(hand, name, failures)
    first_name, first = next(iter(hands.items()))
    for name, hand in hands.items():
        same = (hand["size"] == first["size"] and hand["pivot"] == first["pivot"] and
                hand["nails"] == first["nails"] and hand["colliders"] == first["colliders"])
        if not same:
            failures.append(f"{name}: geometry differs from {first_name}")
    print(report(first, markdown))
    if failures:
        print("\nFAILED:\n  " + "\n  ".join(failures))
        return 1
    print(f"\nOK: {len(hands)} hands checked")
    return 0


if __name__ == "__main__":
    sys.exit(main())
