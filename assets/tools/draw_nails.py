"""Nail pictures: natural plates, overhang pieces, polish and glitter layers, patterns, jewels,
stickers, the hand-size design overlays and the reference cards."""

import math

import hand_geometry as hg
import nail_shapes as ns
from nail_shapes import P
from svg_kit import (Doc, GLITTER, INK, PINK, POLISH, WHITE, YELLOW, circle, darker, ellipse,
                     f, group, heart_path, lighter, line, mix, path, rect, rounded_star_path,
                     scatter, sparkle_path, star)

NAIL = "#F8D5CE"
NAIL_EDGE = "#D9A497"
FREE_EDGE = "#FFF4EF"

BOX_W = round(ns.BOX_HALF_W * 200)  # 280
BOX_H = round(ns.BOX_HALF_H * 200)  # 340


def nail_box(fragments_fn):
    """A nail-size picture: the origin of the fragments is the nail centre = the centre."""
    doc = Doc(BOX_W, BOX_H)
    doc.add(group(fragments_fn(doc), f"translate({BOX_W // 2} {BOX_H // 2})"))
    return doc


def clip_plate(doc, shape):
    return doc.clip(path(ns.plate_d(shape), "#000"))


# ---- fragments in nail pixels (origin = nail centre) ------------------------------------------

def natural_plate(doc, shape):
    fill = doc.linear([(0, lighter(NAIL, 0.35)), (1, NAIL)])
    return [path(ns.plate_d(shape), fill, NAIL_EDGE, 5),
            path(ns.lunula_d(), WHITE, extra=' opacity="0.5"'),
            path(ns.shine_d(), WHITE, extra=' opacity="0.6"')]


def polish_layer(doc, shape, colour):
    # Vertical gradients only: rows of one colour keep the PNGs small.
    fill = doc.linear([(0, lighter(colour, 0.3)), (0.45, colour), (1, darker(colour, 0.12))])
    return [path(ns.plate_d(shape), fill, darker(colour, 0.25), 5),
            path(ns.shine_d(), WHITE, extra=' opacity="0.5"')]


def glitter_layer(doc, shape, colour, seed):
    # Light, full and light again: a metallic shimmer rather than a flat fill.
    fill = doc.linear([(0, lighter(colour, 0.55)), (0.45, colour), (0.7, darker(colour, 0.08)),
                       (1, lighter(colour, 0.4))])
    clip = clip_plate(doc, shape)
    specks = []
    # Specks in three shades of the colour and white, and iridescent ones (a pale cyan, lilac
    # and pink sheen) so that a pale glitter such as silver reads as glitter, not flat grey.
    sheen = ["#DDF6FF", "#EEDDFF", "#FFE0F0"]
    for x, y, t in scatter(56, seed, 260, 330):
        x -= 130
        y -= 165
        if t < 0.3:
            shade = WHITE
        elif t < 0.45:
            shade = sheen[int(t * 100) % 3]
        elif t < 0.75:
            shade = lighter(colour, 0.6)
        else:
            shade = darker(colour, 0.35)
        specks.append(circle(x, y, 3 + 4 * t, shade))
    for x, y, t in scatter(14, seed + 7, 240, 300):
        specks.append(path(sparkle_path(x - 120, y - 150, 7 + 9 * t), WHITE))
    return [path(ns.plate_d(shape), fill),
            group(specks, extra=f' clip-path="{clip}"'),
            path(ns.plate_d(shape), "none", darker(colour, 0.25), 5),
            path(ns.shine_d(), WHITE, extra=' opacity="0.35"')]


PATTERNS = ["french", "stripes", "polka", "hearts"]
JEWELS = ["diamond", "heart_gem", "pearls", "star_gem"]


def pattern(doc, name):
    clip = clip_plate(doc, "curve")
    body = []
    if name == "french":
        body.append(path(f"M{P(-1.5, 0.62)} Q{P(0, 1.08)} {P(1.5, 0.62)} L{P(1.5, 2)} L{P(-1.5, 2)} Z",
                         WHITE))
        body.append(path(f"M{P(-1.5, 0.62)} Q{P(0, 1.08)} {P(1.5, 0.62)}", "none", "#FFE3EF", 6))
    elif name == "stripes":
        for k in range(-6, 7):
            x = k * 45
            body.append(line(x - 200, 200, x + 200, -200, WHITE, 16, ' opacity="0.9"'))
    elif name == "polka":
        for row in range(-4, 5):
            for col in range(-3, 4):
                x = col * 62 + (31 if row % 2 else 0)
                body.append(circle(x, row * 40, 13, WHITE, extra=' opacity="0.95"'))
    elif name == "hearts":
        for x, y, s in ((-60, -100, 26), (55, -70, 22), (-20, -10, 30), (70, 40, 24),
                        (-75, 70, 22), (15, 110, 26), (-15, -130, 16)):
            body.append(path(heart_path(x, y, s), "#FF3D7F", WHITE, 5))
    return [group(body, extra=f' clip-path="{clip}"')]


def jewel(doc, name, cx=0.0, cy=90.0, k=1.0):
    out = []
    if name == "diamond":
        face = doc.radial([(0, WHITE), (0.6, "#BDEBFF"), (1, "#6CC7F2")], 0.4, 0.35, 0.7)
        pts = [(cx + 46 * k * c, cy + 46 * k * s) for c, s in
               ((0, -1), (0.71, -0.71), (1, 0), (0.71, 0.71), (0, 1), (-0.71, 0.71), (-1, 0), (-0.71, -0.71))]
        out.append(f'<polygon points="{" ".join(f"{f(x)},{f(y)}" for x, y in pts)}" fill="{face}" '
                   f'stroke="#3C9CCF" stroke-width="{f(4 * k)}" stroke-linejoin="round"/>')
        inner = [(cx + 22 * k * c, cy + 22 * k * s) for c, s in ((0, -1), (1, 0), (0, 1), (-1, 0))]
        out.append(f'<polygon points="{" ".join(f"{f(x)},{f(y)}" for x, y in inner)}" fill="{WHITE}" '
                   f'opacity="0.7"/>')
        for x, y in pts:
            out.append(line(x, y, cx, cy, "#3C9CCF", 2 * k, ' opacity="0.5"'))
    elif name == "heart_gem":
        face = doc.linear([(0, "#FFC2DC"), (1, "#F0307A")])
        out.append(path(heart_path(cx, cy, 44 * k), face, "#B81E5C", 4 * k))
        out.append(path(heart_path(cx - 12 * k, cy - 10 * k, 13 * k), WHITE, extra=' opacity="0.75"'))
    elif name == "pearls":
        for dx in (-62, 0, 62):
            pearl = doc.radial([(0, WHITE), (0.7, "#F6EEE6"), (1, "#D8C9BB")], 0.35, 0.3, 0.75)
            out.append(circle(cx + dx * k, cy, 27 * k, pearl, "#BFAE9F", 3 * k))
            out.append(circle(cx + (dx - 9) * k, cy - 9 * k, 7 * k, WHITE))
    elif name == "star_gem":
        face = doc.linear([(0, "#FFF1A8"), (1, "#F2B705")])
        out.append(star(cx, cy, 50 * k, face, "#C98E00", 4 * k, inner=0.5))
        out.append(circle(cx, cy + 3 * k, 12 * k, "#FF6FA8", WHITE, 3 * k))
    return out


# Stickers: nail-local centre (units) and drawing; each picture is cropped around its sticker.
STICKERS = {
    "dots": ((-0.55, 0.5), 0.95),
    "star_fish": ((0.45, 0.05), 1.05),
    "flower_design": ((-0.3, -0.8), 0.95),
    "Cartoon": ((0.0, 0.55), 1.35),
    "fishes": ((-0.55, -0.5), 0.95),
    "fishes2": ((0.55, -0.85), 0.85),
}


def sticker(doc, name, cx, cy, s):
    """A sticker centred on (cx, cy) pixels, about s pixels across."""
    u = s / 100
    if name == "dots":
        return [circle(cx - 24 * u, cy - 16 * u, 20 * u, YELLOW, WHITE, 4 * u),
                circle(cx + 24 * u, cy - 8 * u, 16 * u, "#3CCFB4", WHITE, 4 * u),
                circle(cx - 4 * u, cy + 26 * u, 18 * u, WHITE, "#FF8FC0", 4 * u),
                circle(cx + 30 * u, cy + 30 * u, 9 * u, "#9B5DE5", WHITE, 3 * u)]
    if name == "star_fish":
        return [path(rounded_star_path(cx, cy, 48 * u, 0.48), "#FF9A5A", "#D9642C", 5 * u),
                circle(cx, cy, 6 * u, "#FFE1C9")] + [
                circle(cx + 22 * u * c, cy + 22 * u * s_, 4 * u, "#FFE1C9")
                for c, s_ in ((0, -1), (0.95, -0.31), (0.59, 0.81), (-0.59, 0.81), (-0.95, -0.31))]
    if name == "flower_design":
        out = []
        for i in range(5):
            a = math.radians(-90 + i * 72)
            out.append(ellipse(cx + 24 * u * math.cos(a), cy + 24 * u * math.sin(a), 20 * u, 20 * u,
                               WHITE, f' stroke="#FF8FC0" stroke-width="{f(4 * u)}"'))
        out.append(circle(cx, cy, 15 * u, YELLOW, "#E0A800", 3 * u))
        return out
    if name == "Cartoon":
        # A round kitty face.
        fur = "#FFFFFF"
        return [path(f"M{f(cx - 40 * u)},{f(cy - 18 * u)} L{f(cx - 34 * u)},{f(cy - 50 * u)} "
                     f"L{f(cx - 12 * u)},{f(cy - 36 * u)} Z", fur, INK, 4 * u),
                path(f"M{f(cx + 40 * u)},{f(cy - 18 * u)} L{f(cx + 34 * u)},{f(cy - 50 * u)} "
                     f"L{f(cx + 12 * u)},{f(cy - 36 * u)} Z", fur, INK, 4 * u),
                ellipse(cx, cy, 44 * u, 38 * u, fur, f' stroke="{INK}" stroke-width="{f(4 * u)}"'),
                circle(cx - 16 * u, cy - 4 * u, 6 * u, INK), circle(cx + 16 * u, cy - 4 * u, 6 * u, INK),
                circle(cx - 14 * u, cy - 6 * u, 2 * u, WHITE), circle(cx + 18 * u, cy - 6 * u, 2 * u, WHITE),
                ellipse(cx - 27 * u, cy + 10 * u, 7 * u, 4 * u, "#FF9EC4"),
                ellipse(cx + 27 * u, cy + 10 * u, 7 * u, 4 * u, "#FF9EC4"),
                path(f"M{f(cx - 8 * u)},{f(cy + 8 * u)} Q{f(cx - 4 * u)},{f(cy + 14 * u)} {f(cx)},{f(cy + 9 * u)} "
                     f"Q{f(cx + 4 * u)},{f(cy + 14 * u)} {f(cx + 8 * u)},{f(cy + 8 * u)}", "none", INK, 3 * u),
                path(heart_path(cx + 26 * u, cy - 34 * u, 11 * u), "#FF5FA2", WHITE, 2.5 * u)]
    if name in ("fishes", "fishes2"):
        body, fin = ("#4CC9F0", "#1F98C7") if name == "fishes" else ("#FF8C61", "#D9504A")
        flip = -1 if name == "fishes2" else 1
        d = (f"M{f(cx - 36 * u * flip)},{f(cy)} Q{f(cx - 6 * u * flip)},{f(cy - 30 * u)} "
             f"{f(cx + 26 * u * flip)},{f(cy)} Q{f(cx - 6 * u * flip)},{f(cy + 30 * u)} "
             f"{f(cx - 36 * u * flip)},{f(cy)} Z")
        tail = (f"M{f(cx + 22 * u * flip)},{f(cy)} L{f(cx + 44 * u * flip)},{f(cy - 18 * u)} "
                f"L{f(cx + 44 * u * flip)},{f(cy + 18 * u)} Z")
        return [path(tail, fin, WHITE, 3 * u), path(d, body, WHITE, 3.5 * u),
                circle(cx - 18 * u * flip, cy - 4 * u, 4.5 * u, INK),
                path(f"M{f(cx - 2 * u * flip)},{f(cy - 12 * u)} Q{f(cx + 6 * u * flip)},{f(cy)} "
                     f"{f(cx - 2 * u * flip)},{f(cy + 12 * u)}", "none", WHITE, 3 * u),
                circle(cx - 44 * u * flip, cy - 16 * u, 4 * u, "none", WHITE, 2 * u)]
    raise ValueError(name)


def small_pattern(doc):
    clip = clip_plate(doc, "curve")
    body = []
    for row in range(-6, 7):
        for col in range(-5, 6):
            x = col * 34 + (17 if row % 2 else 0)
            y = row * 30
            if (row + col) % 3 == 0:
                body.append(path(sparkle_path(x, y, 9), WHITE))
            else:
                body.append(circle(x, y, 6, "#FFE3F0" if (row * col) % 2 else "#FFF6A8"))
    return [group(body, extra=f' clip-path="{clip}"')]


def sticker_picture(name):
    (x, y), size = STICKERS[name]
    side = round(size * 100)
    doc = Doc(side, side)
    doc.add(*sticker(doc, name, side / 2, side / 2, side * 0.98))
    return doc


# ---- reference design -----------------------------------------------------------------------

REFERENCES = [  # plate shape, polish colour, stickers
    ("curve", "#FF5FA2", ["dots", "star_fish", "flower_design"]),
    ("curve", "#3CCFB4", ["small_patrn"]),
    ("cut", "#9B5DE5", ["Cartoon", "fishes", "fishes2"]),
]


def nail_with_design(doc, variant):
    shape, colour, stickers = REFERENCES[variant]
    out = polish_layer(doc, shape, colour)
    for name in stickers:
        if name == "small_patrn":
            out += small_pattern(doc)
            continue
        (x, y), size = STICKERS[name]
        out += sticker(doc, name, x * 100, -y * 100, size * 98)
    return out


def reference_card(variant):
    w, h = 300, 400
    doc = Doc(w, h)
    doc.add(rect(6, 12, w - 12, h - 16, 34, mix(PINK, INK, 0.35)))
    doc.add(rect(6, 6, w - 12, h - 16, 34, WHITE, PINK, 7))
    doc.add(circle(w - 40, 40, 18, "#FFD23F", WHITE, 4))
    doc.add(group(nail_with_design(doc, variant), f"translate({w / 2} {h / 2 + 6}) scale(0.95)"))
    return doc


def reference_icon(variant):
    shape, colour, _ = REFERENCES[variant]
    doc = Doc(120, 120)
    doc.add(circle(60, 63, 54, darker(colour, 0.3)))
    doc.add(circle(60, 60, 54, lighter(colour, 0.25), WHITE, 5))
    doc.add(group(polish_layer(doc, shape, colour), "translate(60 62) scale(0.25)"))
    return doc


def reference_shape(shape):
    doc = Doc(110, 130)
    doc.add(group([path(ns.plate_d(shape), WHITE, INK, 12)], "translate(55 66) scale(0.34)"))
    return doc


# ---- hand-size overlays (hand overview) -------------------------------------------------------

HAND_K = hg.HAND_OVERLAY_REF_W / hg.PLATE_W  # close-up pixels to hand-size pixels
HAND_BOX_W, HAND_BOX_H = 80, 98


def hand_overlay(fragments_fn):
    doc = Doc(HAND_BOX_W, HAND_BOX_H)
    doc.add(group(fragments_fn(doc),
                  f"translate({HAND_BOX_W / 2} {HAND_BOX_H / 2}) scale({f(HAND_K)})"))
    return doc


def piece_picture(name):
    shape, _test, poly = ns.piece_region(name)
    (x0, y0, x1, y1), _ = ns.piece_bounds(name)
    pad = 0.04
    x0, y0, x1, y1 = x0 - pad, y0 - pad, x1 + pad, y1 + pad
    doc = Doc((x1 - x0) * 100, (y1 - y0) * 100)
    clip = doc.clip(f'<polygon points="{" ".join(P(x, y) for x, y in poly)}"/>')
    fill = doc.linear([(0, WHITE), (1, FREE_EDGE)])
    band = ns.plate_d("long") + " " + ns.plate_d(shape)
    doc.add(group([
        path(band, fill, NAIL_EDGE, 5, ' fill-rule="evenodd"'),
        path(ns.plate_d(shape), "none", PINK, 4, ' stroke-dasharray="10 9" opacity="0.8"'),
    ], f"translate({f(-x0 * 100)} {f(y1 * 100)})", f' clip-path="{clip}"'))
    return doc


def wet_glint():
    """The soft highlight that trails the polish brush while the polish is wet (0.9 x 0.5)."""
    # Rings of falling opacity rather than a gradient: no gradient id, so adding this picture
    # leaves the ids of every other picture as they were.
    doc = Doc(90, 50)
    for k in range(12):
        t = k / 12
        doc.add(ellipse(45, 25, 44 * (1 - t), 24 * (1 - t), WHITE, f' opacity="{f(0.08 + 0.04 * t)}"'))
    doc.add(ellipse(36, 19, 14, 6, WHITE, ' opacity="0.9" transform="rotate(-18 36 19)"'))
    return doc


def pictures():
    for shape in ("curve", "cut"):
        yield f"nails/plate_{shape}.svg", nail_box(lambda d, s=shape: natural_plate(d, s))
    for name in ns.CURVE_PIECES + ns.CUT_PIECES:
        yield f"nails/pieces/{name}.svg", piece_picture(name)
    for shape in ("curve", "cut"):
        for i, (cname, colour) in enumerate(POLISH):
            yield (f"nails/polish/{shape}_{i}_{cname}.svg",
                   nail_box(lambda d, s=shape, c=colour: polish_layer(d, s, c)))
        for i, (cname, colour) in enumerate(GLITTER):
            yield (f"nails/glitter/{shape}_{i}_{cname}.svg",
                   nail_box(lambda d, s=shape, c=colour, k=i: glitter_layer(d, s, c, 101 + k)))
    for i, name in enumerate(PATTERNS):
        yield f"nails/patterns/{i}_{name}.svg", nail_box(lambda d, n=name: pattern(d, n))
    for i, name in enumerate(JEWELS):
        yield f"nails/jewels/{i}_{name}.svg", nail_box(lambda d, n=name: jewel(d, n))
    yield "nails/wet_glint.svg", wet_glint()
    for name in STICKERS:
        yield f"stickers/{name}.svg", sticker_picture(name)
    yield "stickers/small_patrn.svg", nail_box(small_pattern)
    for v in range(3):
        yield f"reference/reference_{v}.svg", reference_card(v)
        yield f"reference/ref_icon_{v}.svg", reference_icon(v)
    for shape in ("curve", "cut"):
        yield f"reference/ref_shape_{shape}.svg", reference_shape(shape)
    # The same designs at the size of the whole hand's nails (hand overview display lists).
    for i, (cname, colour) in enumerate(POLISH):
        yield (f"nails_hand/polish/{i}_{cname}.svg",
               hand_overlay(lambda d, c=colour: polish_layer(d, "curve", c)))
    for i, (cname, colour) in enumerate(GLITTER):
        yield (f"nails_hand/glitter/{i}_{cname}.svg",
               hand_overlay(lambda d, c=colour, k=i: glitter_layer(d, "curve", c, 101 + k)))
    for i, name in enumerate(PATTERNS):
        yield f"nails_hand/patterns/{i}_{name}.svg", hand_overlay(lambda d, n=name: pattern(d, n))
    for i, name in enumerate(JEWELS):
        yield f"nails_hand/jewels/{i}_{name}.svg", hand_overlay(lambda d, n=name: jewel(d, n))
