"""Geometry of the whole-hand picture, in the hand's local world units (y up, origin = pivot).

The hand overview zooms the hand object to scale 5 at a finger's zoom position and rotation;
for the finger's nail to land in the middle of the view (the camera looks at the origin), the
nail centre n in local units must satisfy  position + 5 * R(rotation) * n = (0, 0),  that is
n = R(-rotation) * (-position / 5). The finger's axis points along local angle -rotation, so
the zoom also turns the finger upright.
"""

import math

ZOOM_SCALE = 5.0
WHOLE_SCALE = 0.7
WHOLE_POSITION = (0.37, -4.7)

# name, zoom position, zoom rotation (deg), finger width, nail width, knuckle distance below
# the nail centre (all widths and distances in local units).
FINGER_TABLE = [
    ("lil_finger", (6.2, -38.01), -17.06, 0.92, 0.60, 2.35),
    ("ring_finger", (6.0, -44.0), -5.8, 1.04, 0.68, 3.05),
    ("middle_finger", (-1.4, -47.0), -5.8, 1.12, 0.74, 3.3),
    ("left_finger", (-1.4, -44.7), 4.25, 1.08, 0.70, 3.05),
    ("thumb", (-4.5, -30.2), 20.85, 1.25, 0.84, 2.7),
]

# The nail shape is the close-up "curve" nail plate (2.6 x 3.2 units) scaled down, so that the
# design overlays drawn for the close-up can be reused at hand size.
PLATE_W = 2.6
PLATE_H = 3.2
HAND_OVERLAY_REF_W = 0.74  # nail width the hand-size overlays are drawn for (middle finger)

# Picture frame in local units: x from -4.3 to 4.3, y from -9.8 to 10.2 (860 x 2000 pixels).
X_MIN, X_MAX = -4.3, 4.3
Y_MIN, Y_MAX = -9.8, 10.2


def rot(v, deg):
    a = math.radians(deg)
    return (v[0] * math.cos(a) - v[1] * math.sin(a), v[0] * math.sin(a) + v[1] * math.cos(a))


def add(a, b, k=1.0):
    return (a[0] + k * b[0], a[1] + k * b[1])


class Finger:
    def __init__(self, name, zoom_pos, zoom_rot, width, nail_w, knuckle):
        self.name = name
        self.zoom_pos = zoom_pos
        self.zoom_rot = zoom_rot
        self.width = width
        self.nail_w = nail_w
        self.nail_h = nail_w * PLATE_H / PLATE_W
        self.angle = -zoom_rot  # local direction of the finger, degrees counter-clockwise from up
        self.nail = rot((-zoom_pos[0] / ZOOM_SCALE, -zoom_pos[1] / ZOOM_SCALE), -zoom_rot)
        self.dir = rot((0.0, 1.0), self.angle)
        self.perp = rot((1.0, 0.0), self.angle)  # to the finger's right
        self.knuckle = add(self.nail, self.dir, -knuckle)
        # The fingertip: the skin ends a little beyond the nail's tip.
        self.tip = add(self.nail, self.dir, self.nail_h / 2 + 0.16)
        self.cap = add(self.tip, self.dir, -width / 2)  # centre of the rounded end

    def along(self, t):
        return add(self.nail, self.dir, t)

    @property
    def overlay_scale(self):
        return self.nail_w / HAND_OVERLAY_REF_W


FINGERS = [Finger(*row) for row in FINGER_TABLE]
BY_NAME = {fg.name: fg for fg in FINGERS}


def to_px(p):
    """Local units (y up) to picture pixels (y down, origin top-left)."""
    return ((p[0] - X_MIN) * 100.0, (Y_MAX - p[1]) * 100.0)


PICTURE_W = round((X_MAX - X_MIN) * 100)
PICTURE_H = round((Y_MAX - Y_MIN) * 100)
PIVOT_PX = to_px((0.0, 0.0))


def _intersect(p1, d1, p2, d2):
    den = d1[0] * d2[1] - d1[1] * d2[0]
    t = ((p2[0] - p1[0]) * d2[1] - (p2[1] - p1[1]) * d2[0]) / den
    return add(p1, d1, t)


def _boundary(a, b):
    """The line between two neighbouring fingers: the bisector of their axes."""
    d = (a.dir[0] + b.dir[0], a.dir[1] + b.dir[1])
    n = math.hypot(*d)
    d = (d[0] / n, d[1] / n)
    cross = a.dir[0] * b.dir[1] - a.dir[1] * b.dir[0]
    if abs(cross) < 1e-6:
        mid = ((a.nail[0] + b.nail[0]) / 2, (a.nail[1] + b.nail[1]) / 2)
        return mid, d
    x = _intersect(a.nail, a.dir, b.nail, b.dir)
    return x, d


def collider(fg):
    """The finger's tap area: a quadrilateral from the knuckle to just beyond the tip, reaching
    half way to the neighbouring fingers (the thumb, standing apart, gets a fixed width), so
    that each finger's area is wide enough to tap at the whole-hand scale and no two overlap."""
    i = FINGERS.index(fg)
    top = (fg.along(fg.nail_h / 2 + 0.45), fg.perp)
    bottom = (add(fg.knuckle, fg.dir, 0.15), fg.perp)
    if fg.name == "thumb":
        half = 0.72
        left = (add(fg.nail, fg.perp, -half), fg.dir)
        right = (add(fg.nail, fg.perp, half), fg.dir)
        bottom = (add(fg.knuckle, fg.dir, -0.2), fg.perp)
    else:
        neighbours = [FINGERS[j] for j in (i - 1, i + 1) if 0 <= j < 4]
        sides = {}
        for nb in neighbours:
            side = "left" if FINGERS.index(nb) < i else "right"
            sides[side] = _boundary(fg, nb) if side == "right" else _boundary(nb, fg)
        for side, sign in (("left", -1), ("right", 1)):
            if side not in sides:
                other = sides["right" if side == "left" else "left"]
                # Mirror the inner boundary's distance at the nail.
                p, d = other
                q = _intersect(fg.nail, fg.perp, p, d)
                dist = math.hypot(q[0] - fg.nail[0], q[1] - fg.nail[1])
                sides[side] = (add(fg.nail, fg.perp, sign * dist), fg.dir)
        left, right = sides["left"], sides["right"]
    corners = [
        _intersect(top[0], top[1], left[0], left[1]),
        _intersect(top[0], top[1], right[0], right[1]),
        _intersect(bottom[0], bottom[1], right[0], right[1]),
        _intersect(bottom[0], bottom[1], left[0], left[1]),
    ]
    return corners


def palm_outline():
    """Closed outline of palm and forearm, local units, counter-clockwise from the wrist."""
    lil, ring, middle, index, thumb = FINGERS
    return [
        (-2.55, Y_MIN - 0.2),
        (1.55, Y_MIN - 0.2),
        (1.62, -2.0),
        (1.95, 0.6),
        add(thumb.knuckle, thumb.perp, 0.35),
        add(index.knuckle, index.perp, 0.5),
        index.knuckle,
        middle.knuckle,
        ring.knuckle,
        lil.knuckle,
        add(lil.knuckle, lil.perp, -0.46),
        (-3.25, 2.6),
        (-2.85, 0.4),
        (-2.5, -2.0),
    ]
