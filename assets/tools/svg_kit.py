"""Small helpers for writing the game's SVG art: document frame, colours, gradients and the
shapes that several pictures share (stars, hearts, sparkles, icon glyphs, buttons).

All coordinates are SVG pixels (y down). Pictures are drawn at 100 pixels per world unit.
"""

import math

PPU = 100  # pixels per world unit

# The game's palette: bright, friendly, soft plum outlines instead of black.
INK = "#5B3A5E"
WHITE = "#FFFFFF"
PINK = "#FF5FA2"
PINK_DARK = "#D93D80"
PINK_LIGHT = "#FFD1E6"
PURPLE = "#9B5DE5"
PURPLE_DARK = "#7339C0"
PURPLE_LIGHT = "#E4D4FF"
MINT = "#3CCFB4"
MINT_DARK = "#22A08A"
MINT_LIGHT = "#C9F5EC"
YELLOW = "#FFD23F"
YELLOW_DARK = "#E0A800"
CORAL = "#FF7B6B"
CORAL_DARK = "#D9504A"
SKY = "#4CC9F0"
SKY_DARK = "#1F98C7"
GREEN = "#5BD16E"
GREEN_DARK = "#2E9E45"
GREY = "#C9C3CF"
GREY_DARK = "#948CA0"
SILVER = "#D7DCE6"
SILVER_DARK = "#9AA3B5"

# Polish colours (palette list order = polish colour number).
POLISH = [
    ("red", "#E63946"),
    ("pink", "#FF5FA2"),
    ("coral", "#FF8C61"),
    ("yellow", "#FFD23F"),
    ("mint", "#3CCFB4"),
    ("blue", "#4CC9F0"),
    ("purple", "#9B5DE5"),
    ("navy", "#3D348B"),
]
# Glitter colours (palette list order = glitter colour number). As many as the polish colours,
# so the hand overview's colour and glitter display lists can both hold one entry per number.
GLITTER = [
    ("gold", "#F2C14E"),
    ("silver", "#C3CAD8"),
    ("rose", "#F59BC1"),
    ("aqua", "#6FDDEB"),
    ("lilac", "#C3A6F5"),
    ("lime", "#B8E986"),
    ("peach", "#FFB38A"),
    ("ruby", "#E0457B"),
]


def mix(c1, c2, t):
    """Blend two #RRGGBB colours; t = 0 gives c1, 1 gives c2."""
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02X}" for x, y in zip(a, b))


def lighter(c, t=0.35):
    return mix(c, WHITE, t)


def darker(c, t=0.25):
    return mix(c, "#2A1030", t)


def f(v):
    """Compact number formatting for path data."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts(points):
    return " ".join(f"{f(x)},{f(y)}" for x, y in points)


_NEXT_ID = 0


class Doc:
    """One SVG document: size in pixels, shared definitions, body."""

    def __init__(self, width, height, output_scale=1.0):
        """width, height: the drawing's size; the picture is rasterised at output_scale."""
        self.width = int(round(width))
        self.height = int(round(height))
        self.output_scale = output_scale
        self.defs = []
        self.body = []

    def uid(self, prefix):
        # Ids are unique across documents, so one picture can embed another's drawing.
        global _NEXT_ID
        _NEXT_ID += 1
        return f"{prefix}{_NEXT_ID}"

    def add(self, *fragments):
        self.body.extend(fragments)
        return self

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        gid = self.uid("g")
        st = "".join(f'<stop offset="{f(o)}" stop-color="{c}"' +
                     (f' stop-opacity="{f(a)}"' if a != 1 else "") + "/>"
                     for o, c, a in _stops(stops))
        self.defs.append(f'<linearGradient id="{gid}" x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" '
                         f'y2="{f(y2)}">{st}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5):
        gid = self.uid("r")
        st = "".join(f'<stop offset="{f(o)}" stop-color="{c}"' +
                     (f' stop-opacity="{f(a)}"' if a != 1 else "") + "/>"
                     for o, c, a in _stops(stops))
        self.defs.append(f'<radialGradient id="{gid}" cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}">'
                         f'{st}</radialGradient>')
        return f"url(#{gid})"

    def clip(self, fragment):
        cid = self.uid("c")
        self.defs.append(f'<clipPath id="{cid}">{fragment}</clipPath>')
        return f"url(#{cid})"

    def text(self):
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        out_w = round(self.width * self.output_scale)
        out_h = round(self.height * self.output_scale)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{out_w}" '
                f'height="{out_h}" viewBox="0 0 {self.width} {self.height}">'
                f'{defs}{"".join(self.body)}</svg>\n')


def _stops(stops):
    for s in stops:
        if len(s) == 2:
            yield s[0], s[1], 1
        else:
            yield s


# ---- primitive fragments -------------------------------------------------------------------

def circle(cx, cy, r, fill, stroke=None, sw=0, extra=""):
    st = f' stroke="{stroke}" stroke-width="{f(sw)}"' if stroke else ""
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{fill}"{st}{extra}/>'


def ellipse(cx, cy, rx, ry, fill, extra=""):
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}"{extra}/>'


def rect(x, y, w, h, rx, fill, stroke=None, sw=0, extra=""):
    st = f' stroke="{stroke}" stroke-width="{f(sw)}"' if stroke else ""
    return (f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(rx)}" '
            f'fill="{fill}"{st}{extra}/>')


def path(d, fill, stroke=None, sw=0, extra=""):
    st = (f' stroke="{stroke}" stroke-width="{f(sw)}" stroke-linejoin="round" '
          f'stroke-linecap="round"') if stroke else ""
    return f'<path d="{d}" fill="{fill}"{st}{extra}/>'


def line(x1, y1, x2, y2, stroke, sw, extra=""):
    return (f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" stroke="{stroke}" '
            f'stroke-width="{f(sw)}" stroke-linecap="round"{extra}/>')


def polyline(points, stroke, sw, extra=""):
    return (f'<polyline points="{pts(points)}" fill="none" stroke="{stroke}" '
            f'stroke-width="{f(sw)}" stroke-linecap="round" stroke-linejoin="round"{extra}/>')


def group(fragments, transform=None, extra=""):
    tr = f' transform="{transform}"' if transform else ""
    return f"<g{tr}{extra}>{''.join(fragments)}</g>"


# ---- shapes ---------------------------------------------------------------------------------

def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    out = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def star(cx, cy, r, fill, stroke=None, sw=0, inner=0.45, n=5, extra=""):
    st = (f' stroke="{stroke}" stroke-width="{f(sw)}" stroke-linejoin="round"') if stroke else ""
    return f'<polygon points="{pts(star_points(cx, cy, r, r * inner, n))}" fill="{fill}"{st}{extra}/>'


def rounded_star_path(cx, cy, r, inner=0.5, n=5):
    """A soft star (for the starfish): quadratic curves through the inner points."""
    p = star_points(cx, cy, r, r * inner, n)
    d = f"M{f(p[0][0])},{f(p[0][1])}"
    for i in range(1, len(p), 2):
        a = p[i]
        b = p[(i + 1) % len(p)]
        d += f" Q{f(a[0])},{f(a[1])} {f(b[0])},{f(b[1])}"
    return d + " Z"


def sparkle_path(cx, cy, r, waist=0.18):
    w = r * waist
    return (f"M{f(cx)},{f(cy - r)} Q{f(cx + w)},{f(cy - w)} {f(cx + r)},{f(cy)} "
            f"Q{f(cx + w)},{f(cy + w)} {f(cx)},{f(cy + r)} Q{f(cx - w)},{f(cy + w)} "
            f"{f(cx - r)},{f(cy)} Q{f(cx - w)},{f(cy - w)} {f(cx)},{f(cy - r)} Z")


def heart_path(cx, cy, s):
    """A heart about 2s wide and 1.9s tall, centred on (cx, cy)."""
    top = cy - 0.45 * s
    return (f"M{f(cx)},{f(cy + 0.95 * s)} "
            f"C{f(cx - 0.35 * s)},{f(cy + 0.62 * s)} {f(cx - s)},{f(cy + 0.2 * s)} "
            f"{f(cx - s)},{f(cy - 0.32 * s)} "
            f"C{f(cx - s)},{f(cy - 0.85 * s)} {f(cx - 0.25 * s)},{f(cy - 1.05 * s)} "
            f"{f(cx)},{f(top)} "
            f"C{f(cx + 0.25 * s)},{f(cy - 1.05 * s)} {f(cx + s)},{f(cy - 0.85 * s)} "
            f"{f(cx + s)},{f(cy - 0.32 * s)} "
            f"C{f(cx + s)},{f(cy + 0.2 * s)} {f(cx + 0.35 * s)},{f(cy + 0.62 * s)} "
            f"{f(cx)},{f(cy + 0.95 * s)} Z")


def flower(cx, cy, r, petal, centre, petals=5, stroke=None, sw=0):
    out = []
    for i in range(petals):
        a = math.radians(-90 + i * 360 / petals)
        px, py = cx + 0.55 * r * math.cos(a), cy + 0.55 * r * math.sin(a)
        out.append(circle(px, py, 0.45 * r, petal, stroke, sw))
    out.append(circle(cx, cy, 0.32 * r, centre, stroke, sw))
    return "".join(out)


def glints(doc, w, h, count, seed, colour=WHITE, rmin=3, rmax=9, opacity=0.9, margin=0):
    """Deterministic scatter of small sparkles inside a w x h box."""
    out = []
    state = seed
    for _ in range(count):
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        x = margin + (state % 10000) / 10000 * (w - 2 * margin)
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        y = margin + (state % 10000) / 10000 * (h - 2 * margin)
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        r = rmin + (state % 1000) / 1000 * (rmax - rmin)
        out.append(path(sparkle_path(x, y, r), colour, extra=f' opacity="{f(opacity)}"'))
    return "".join(out)


def scatter(count, seed, w, h, margin=0):
    """Deterministic points (x, y, t) with t in [0, 1) inside a w x h box."""
    state = seed
    out = []
    for _ in range(count):
        vals = []
        for _ in range(3):
            state = (state * 1103515245 + 12345) & 0x7FFFFFFF
            vals.append((state % 10000) / 10000)
        out.append((margin + vals[0] * (w - 2 * margin), margin + vals[1] * (h - 2 * margin),
                    vals[2]))
    return out


# ---- icon glyphs, drawn in a 100 x 100 box centred on (50, 50), white by default -----------

def glyph(name, colour=WHITE, accent=INK):
    """`accent` colours the holes of a glyph (camera lens, shield tick): the button's base."""
    c = colour
    sw = 11
    if name == "play":
        return path("M38,27 L74,50 L38,73 Z", c, c, 8)
    if name == "gear":
        teeth = "".join(
            group([rect(-9, -40, 18, 20, 4, c)], f"translate(50 50) rotate({k * 45})")
            for k in range(8))
        return teeth + circle(50, 50, 27, c) + circle(50, 50, 11, accent)
    if name == "close":
        return line(32, 32, 68, 68, c, sw) + line(68, 32, 32, 68, c, sw)
    if name == "home":
        return (path("M22,50 L50,25 L78,50", "none", c, 10) +
                path("M31,48 L31,76 L45,76 L45,60 L55,60 L55,76 L69,76 L69,48", c, c, 6))
    if name == "back":
        return path("M60,26 L34,50 L60,74", "none", c, 13)
    if name == "arrow_left":
        return path("M58,24 L32,50 L58,76 M34,50 L74,50", "none", c, 12)
    if name == "arrow_right":
        return path("M42,24 L68,50 L42,76 M66,50 L26,50", "none", c, 12)
    if name == "tick":
        return polyline([(27, 52), (43, 68), (74, 33)], c, 13)
    if name == "camera":
        return camera_glyph(c, accent)
    if name == "leave":
        return (path("M44,24 L26,24 L26,76 L44,76", "none", c, 10) +
                path("M46,50 L78,50 M64,36 L78,50 L64,64", "none", c, 10))
    if name == "rate":
        return star(50, 52, 34, c, c, 6, inner=0.48)
    if name == "privacy":
        return privacy_glyph(c, accent)
    if name == "save":
        return (path("M50,22 L50,58 M35,44 L50,59 L65,44", "none", c, 10) +
                path("M24,60 L24,76 L76,76 L76,60", "none", c, 10))
    if name == "music":
        return (ellipse(38, 70, 12, 9, c) + rect(45, 26, 7, 45, 2, c) +
                path("M49,26 L72,33 L72,46 L49,39 Z", c))
    if name == "sound":
        return (path("M22,40 L36,40 L52,26 L52,74 L36,60 L22,60 Z", c, c, 4) +
                path("M62,38 Q70,50 62,62", "none", c, 7) +
                path("M70,30 Q84,50 70,70", "none", c, 7))
    if name == "vibration":
        # A phone between two pairs of shake marks.
        return (rect(36, 22, 28, 56, 7, c) + rect(41, 29, 18, 36, 3, accent) +
                circle(50, 71, 3, accent) +
                path("M26,36 L18,44 L26,52 L18,60", "none", c, 6) +
                path("M74,36 L82,44 L74,52 L82,60", "none", c, 6))
    if name == "exit":
        return glyph("leave", colour, accent)
    raise ValueError(name)


def camera_glyph(colour, lens_colour):
    return (rect(20, 34, 60, 42, 10, colour) + rect(38, 26, 24, 12, 4, colour) +
            circle(50, 55, 13, lens_colour) + circle(50, 55, 6, colour) +
            circle(70, 42, 3.5, lens_colour))


def privacy_glyph(colour, tick_colour):
    return (path("M50,20 L76,30 L76,50 C76,66 64,76 50,82 C36,76 24,66 24,50 L24,30 Z", colour) +
            polyline([(38, 51), (47, 60), (63, 42)], tick_colour, 8))


def round_button(doc, size, base, glyph_fragment, ring=WHITE):
    """A round, slightly raised button: darker rim below, light gradient face, white ring."""
    r = size / 2
    face = doc.linear([(0, lighter(base, 0.3)), (1, base)])
    out = [
        circle(r, r + size * 0.03, r * 0.94, darker(base, 0.3)),
        circle(r, r, r * 0.94, face, ring, size * 0.035),
        ellipse(r, r * 0.55, r * 0.55, r * 0.22, WHITE, ' opacity="0.22"'),
    ]
    k = size * 0.94 / 100 * 0.78
    off = r - 50 * k
    out.append(group([glyph_fragment], f"translate({f(off)} {f(off)}) scale({f(k)})"))
    return "".join(out)


def pill_button(doc, w, h, base, glyph_fragment, ring=WHITE):
    """A wide pill button with its glyph in the middle."""
    r = h / 2
    face = doc.linear([(0, lighter(base, 0.3)), (1, base)])
    out = [
        rect(h * 0.04, h * 0.08, w - h * 0.08, h * 0.88, r * 0.9, darker(base, 0.3)),
        rect(h * 0.04, h * 0.03, w - h * 0.08, h * 0.88, r * 0.9, face, ring, h * 0.04),
        rect(h * 0.3, h * 0.12, w - h * 0.6, h * 0.22, h * 0.11, WHITE, extra=' opacity="0.22"'),
    ]
    k = h * 0.8 / 100
    out.append(group([glyph_fragment],
                     f"translate({f(w / 2 - 50 * k)} {f(h * 0.47 - 50 * k)}) scale({f(k)})"))
    return "".join(out)
