"""The close-up nail of the finger scene, in nail-local units (y up, origin = nail centre, the
pivot of every nail picture) and as SVG path data in pixels around that origin (y down).

Nail plate: 2.6 units wide, from the cuticle at y = -1.6 to the tip at y = 1.6. Two tips:
  curve  a rounded tip (semi-ellipse from y = 0.4 to 1.6);
  cut    a square tip (flat at y = 1.6, corners of radius 0.3).
The nail before clipping has a long free edge reaching y = 2.9; the part beyond the plate is
split into the overhang pieces: four angular pieces "cut1".."cut4" over the curve plate, five
vertical strips "cutted1".."cutted5" over the cut plate, numbered from left to right.
"""

import math

HALF_W = 1.3
CUTICLE_Y = -1.0  # where the straight sides meet the rounded cuticle
CUTICLE_RY = 0.6
CURVE_SHOULDER = 0.4
TIP_RY = 1.2
CUT_TOP = 1.6
CUT_CORNER = 0.3
LONG_SHOULDER = 1.7  # the long nail's sides end here; its tip reaches 1.7 + 1.2 = 2.9

BOX_HALF_W = 1.4  # every nail-size picture covers x -1.4..1.4, y -1.7..1.7 (280 x 340 px)
BOX_HALF_H = 1.7


def P(x, y):
    return f"{x * 100:.1f},{-y * 100:.1f}"


def _cuticle():
    return f"L{P(HALF_W, CUTICLE_Y)} A{HALF_W * 100:.0f},{CUTICLE_RY * 100:.0f} 0 0,1 {P(-HALF_W, CUTICLE_Y)} Z"


def plate_d(shape):
    if shape == "curve":
        return (f"M{P(-HALF_W, CUTICLE_Y)} L{P(-HALF_W, CURVE_SHOULDER)} "
                f"A{HALF_W * 100:.0f},{TIP_RY * 100:.0f} 0 0,1 {P(HALF_W, CURVE_SHOULDER)} " + _cuticle())
    if shape == "cut":
        r = CUT_CORNER * 100
        return (f"M{P(-HALF_W, CUTICLE_Y)} L{P(-HALF_W, CUT_TOP - CUT_CORNER)} "
                f"A{r:.0f},{r:.0f} 0 0,1 {P(-HALF_W + CUT_CORNER, CUT_TOP)} "
                f"L{P(HALF_W - CUT_CORNER, CUT_TOP)} A{r:.0f},{r:.0f} 0 0,1 "
                f"{P(HALF_W, CUT_TOP - CUT_CORNER)} " + _cuticle())
    if shape == "long":
        return (f"M{P(-HALF_W, CUTICLE_Y)} L{P(-HALF_W, LONG_SHOULDER)} "
                f"A{HALF_W * 100:.0f},{TIP_RY * 100:.0f} 0 0,1 {P(HALF_W, LONG_SHOULDER)} " + _cuticle())
    raise ValueError(shape)


def shine_d():
    """A curved highlight along the left side of the plate."""
    return (f"M{P(-0.98, -0.62)} Q{P(-1.06, 0.2)} {P(-0.8, 0.98)} Q{P(-0.7, 1.06)} {P(-0.64, 0.94)} "
            f"Q{P(-0.82, 0.2)} {P(-0.74, -0.55)} Q{P(-0.82, -0.72)} {P(-0.98, -0.62)} Z")


def lunula_d():
    return (f"M{P(-0.8, -1.12)} Q{P(0, -0.62)} {P(0.8, -1.12)} "
            f"A80,34 0 0,1 {P(-0.8, -1.12)} Z")


# ---- point tests (units, y up) --------------------------------------------------------------

def _in_cuticle(x, y):
    return (x / HALF_W) ** 2 + ((y - CUTICLE_Y) / CUTICLE_RY) ** 2 <= 1


def inside(shape, x, y):
    if abs(x) > HALF_W:
        return False
    if y < CUTICLE_Y:
        return _in_cuticle(x, y)
    if shape in ("curve", "long"):
        shoulder = CURVE_SHOULDER if shape == "curve" else LONG_SHOULDER
        if y <= shoulder:
            return True
        return (x / HALF_W) ** 2 + ((y - shoulder) / TIP_RY) ** 2 <= 1
    if shape == "cut":
        if y > CUT_TOP:
            return False
        cx = HALF_W - CUT_CORNER
        if y > CUT_TOP - CUT_CORNER and abs(x) > cx:
            return (abs(x) - cx) ** 2 + (y - (CUT_TOP - CUT_CORNER)) ** 2 <= CUT_CORNER ** 2
        return True
    raise ValueError(shape)


# ---- overhang pieces ------------------------------------------------------------------------

CURVE_PIECES = [f"cut{k}" for k in range(1, 5)]
CUT_PIECES = [f"cutted{k}" for k in range(1, 6)]


def _band_samples(shape, step=0.01):
    """Points of the overhang band over a plate: inside the long nail, outside the plate."""
    out = []
    y = 0.0
    while y <= 3.0:
        x = -HALF_W
        while x <= HALF_W:
            if inside("long", x, y) and not inside(shape, x, y):
                out.append((x, y))
            x += step
        y += step
    return out


def _equal_area_cuts(values, parts):
    """Split values (one per band sample) into `parts` runs of equal sample count."""
    vs = sorted(values)
    return [vs[len(vs) * k // parts] for k in range(1, parts)]


def _split_points():
    """The piece boundaries: angles about (0, CURVE_SHOULDER) for the curve band, x positions
    for the cut band, chosen so that every piece has the same area."""
    curve = _band_samples("curve", 0.02)
    angles = [math.degrees(math.atan2(y - CURVE_SHOULDER, x)) for x, y in curve]
    cut = _band_samples("cut", 0.02)
    xs = [x for x, _ in cut]
    # The band is symmetric: average each boundary with its mirror image, to two decimals.
    a1, _a2, a3 = sorted(_equal_area_cuts(angles, 4), reverse=True)
    a = round((a1 + 180 - a3) / 2, 2)
    x1, x2, x3, x4 = _equal_area_cuts(xs, 5)
    o = round((x4 - x1) / 2, 2)
    i = round((x3 - x2) / 2, 2)
    return [180.0, a, 90.0, 180.0 - a, 0.0], [-HALF_W, -o, -i, i, o, HALF_W]


CURVE_SPLIT_ANGLES, CUT_SPLIT_XS = _split_points()


def piece_region(name):
    """(plate shape under the piece, membership test of the piece's slice, clip polygon)."""
    if name.startswith("cutted"):
        k = int(name[6:]) - 1
        x0, x1 = CUT_SPLIT_XS[k], CUT_SPLIT_XS[k + 1]
        poly = [(x0, 0.0), (x1, 0.0), (x1, 3.2), (x0, 3.2)]
        return "cut", (lambda x, y: x0 <= x <= x1), poly
    k = int(name[3:]) - 1
    a1, a0 = CURVE_SPLIT_ANGLES[k], CURVE_SPLIT_ANGLES[k + 1]
    cy = CURVE_SHOULDER

    def test(x, y):
        a = math.degrees(math.atan2(y - cy, x))
        return a0 <= a <= a1

    poly = [(0.0, cy)] + [(4 * math.cos(math.radians(a)), cy + 4 * math.sin(math.radians(a)))
                          for a in (a0, (a0 + a1) / 2, a1)]
    return "curve", test, poly


def piece_bounds(name, step=0.01):
    """Bounding box (x0, y0, x1, y1) and centroid of a piece, in nail-local units."""
    shape, test, _ = piece_region(name)
    xs, ys = [], []
    n = 0
    sx = sy = 0.0
    y = 0.0
    while y <= 3.0:
        x = -HALF_W
        while x <= HALF_W:
            if inside("long", x, y) and not inside(shape, x, y) and test(x, y):
                xs.append(x)
                ys.append(y)
                sx += x
                sy += y
                n += 1
            x += step
        y += step
    return (min(xs), min(ys), max(xs), max(ys)), (sx / n, sy / n)
