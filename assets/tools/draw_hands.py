"""The hands: whole-hand pictures (hand overview), the close-up finger (finger scene) and the
hand cards of the selection carousel, in three skin tones."""

import math

import hand_geometry as hg
from svg_kit import (Doc, INK, WHITE, PINK, PINK_LIGHT, PURPLE_LIGHT, MINT_LIGHT, circle,
                     ellipse, f, group, line, lighter, mix, path, rect, sparkle_path)
import nail_shapes as ns

# skin, shade, outline, nail, sleeve colour of the cuff
TONES = {
    "light": ("#F9D9C3", "#EDB99B", "#C98A6A", "#FBE4E1", PINK_LIGHT),
    "medium": ("#DCA27C", "#C4845E", "#96593A", "#F5D3C8", PURPLE_LIGHT),
    "dark": ("#8E5B3D", "#74462C", "#4E2C1A", "#E2B4A4", MINT_LIGHT),
}


def smooth_closed(points, tension=0.5):
    """Catmull-Rom through the points as cubic Bezier path data."""
    n = len(points)
    d = f"M{f(points[0][0])},{f(points[0][1])}"
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 3, p1[1] + (p2[1] - p0[1]) * tension / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 3, p2[1] - (p3[1] - p1[1]) * tension / 3)
        d += f" C{f(c1[0])},{f(c1[1])} {f(c2[0])},{f(c2[1])} {f(p2[0])},{f(p2[1])}"
    return d + " Z"


def _px(p):
    return hg.to_px(p)


def hand_fragments(doc, tone, with_markers):
    """The whole hand in picture pixels. With markers, the nail groups carry ids and the
    finger colliders and pivot are included as hidden geometry for the checks."""
    skin, shade, outline, nail, sleeve = TONES[tone]
    palm = [_px(p) for p in hg.palm_outline()]
    palm_d = smooth_closed(palm, 0.55)
    ow = 7  # outline width in pixels

    def finger_line(fg, width, colour):
        a = _px(hg.add(fg.knuckle, fg.dir, -0.5))
        b = _px(fg.cap)
        return line(a[0], a[1], b[0], b[1], colour, width * 100)

    out = []
    # Outline layer, then fills on top: the union keeps one clean outline.
    out.append(path(palm_d, outline, outline, ow * 2))
    for fg in hg.FINGERS:
        out.append(finger_line(fg, fg.width + ow * 2 / 100, outline))
    out.append(path(palm_d, skin))
    for fg in hg.FINGERS:
        out.append(finger_line(fg, fg.width, skin))
    # Knuckle creases and finger joints.
    for fg in hg.FINGERS:
        reach = math.hypot(fg.nail[0] - fg.knuckle[0], fg.nail[1] - fg.knuckle[1])
        joints = ((0.5, 0.45),) if fg.name == "thumb" else ((0.4, 0.42), (0.72, 0.5))
        for t, k in joints:
            c = _px(fg.along(-t * reach))
            half = fg.width * k * 50
            ang = fg.angle
            out.append(group([path(f"M{f(-half)},0 Q0,{f(half * 0.28)} {f(half)},0", "none", shade,
                                   4.5)],
                             f"translate({f(c[0])} {f(c[1])}) rotate({f(-ang)})"))
    # Nails: the hand-size curve nail, with a shine.
    for fg in hg.FINGERS:
        c = _px(fg.nail)
        k = fg.nail_w / hg.PLATE_W
        nail_group = [
            group([path(ns.plate_d("curve"), nail, outline, 2.6 / k)], f"scale({f(k)})"),
            group([path(ns.shine_d(), WHITE, extra=' opacity="0.55"')], f"scale({f(k)})"),
        ]
        gid = f' id="nail_{fg.name}"' if with_markers else ""
        out.append(group(nail_group, f"translate({f(c[0])} {f(c[1])}) rotate({f(-fg.angle)})", gid))
    # A knitted cuff at the bottom, so the arm ends in something friendly on tall screens.
    cuff_top = _px((0, -6.7))[1]
    left, right = _px((-2.95, 0))[0], _px((1.95, 0))[0]
    out.append(rect(left, cuff_top, right - left, hg.PICTURE_H - cuff_top + 40, 60, sleeve,
                    mix(sleeve, INK, 0.35), 7))
    for x in range(int(left) + 40, int(right) - 20, 38):
        out.append(line(x, cuff_top + 30, x, cuff_top + 150, mix(sleeve, INK, 0.18), 9))
    if with_markers:
        polys = []
        for fg in hg.FINGERS:
            p = " ".join(f"{f(x)},{f(y)}" for x, y in (_px(q) for q in hg.collider(fg)))
            polys.append(f'<polygon id="collider_{fg.name}" points="{p}"/>')
        out.append(f'<g id="colliders" display="none">{"".join(polys)}</g>')
        out.append(f'<g id="pivot" transform="translate({f(hg.PIVOT_PX[0])} '
                   f'{f(hg.PIVOT_PX[1])})"/>')
    return out


def whole_hand(tone):
    doc = Doc(hg.PICTURE_W, hg.PICTURE_H)
    doc.add(*hand_fragments(doc, tone, True))
    return doc


def hand_card(tone):
    """Carousel item: a rounded card (3.8 x 5.6 units) with the hand on it."""
    w, h = 380, 560
    doc = Doc(w, h)
    skin = TONES[tone][0]
    back = doc.linear([(0, WHITE), (1, lighter(TONES[tone][4], 0.2))])
    doc.add(rect(8, 14, w - 16, h - 20, 46, mix(PINK, INK, 0.3)))
    doc.add(rect(8, 6, w - 16, h - 20, 46, back, PINK, 8))
    clip = doc.clip(rect(14, 12, w - 28, h - 32, 40, "#000"))
    k = 0.40
    # Show local y from -1.6 to 10.2 of the hand; centre its x range on the card.
    ox = w / 2 - (hg.PIVOT_PX[0] + (-0.6 * 100)) * k
    oy = 22 - (hg.Y_MAX - 10.2) * 100 * k
    doc.add(group([group(hand_fragments(doc, tone, False), f"translate({f(ox)} {f(oy)}) scale({k})")],
                  extra=f' clip-path="{clip}"'))
    for (x, y, r) in ((52, 60, 16), (w - 50, 96, 11), (w - 64, h - 70, 14)):
        doc.add(path(sparkle_path(x, y, r), "#FFE066"))
    return doc


# How far the close-ups reach below the nail centre: past the bottom of a 9:21 phone's view of
# the finger scene (the nail at y 1.8, the view 11.95 down), so the finger never ends on screen.
CLOSE_UP_BOTTOM = -14.25


def close_up_finger(tone):
    """The finger of the finger scene, pointing up; pivot = the nail centre. The nail itself is a
    separate picture (the curve or cut plate, the overhang pieces, the polish layers)."""
    skin, shade, outline, _nail, sleeve = TONES[tone]
    top, bottom = 2.25, CLOSE_UP_BOTTOM
    half_w = 1.9
    w, h = round(2 * half_w * 100), round((top - bottom) * 100)
    doc = Doc(w, h)
    cx = half_w * 100
    width = 3.5 * 100
    tip_y = (top - 2.05) * 100  # fingertip skin at nail-local y = 2.05
    cap_y = tip_y + width / 2
    fill = doc.linear([(0, shade), (0.22, skin), (0.7, lighter(skin, 0.1)), (1, shade)], 0, 0, 1, 0)
    body = (f"M{f(cx - width / 2)},{f(h + 10)} L{f(cx - width / 2)},{f(cap_y)} "
            f"A{f(width / 2)},{f(width / 2)} 0 0,1 {f(cx + width / 2)},{f(cap_y)} "
            f"L{f(cx + width / 2)},{f(h + 10)} Z")
    doc.add(path(body, fill, outline, 9))
    # The nail bed shows a little around the nail: a soft darker pad under it.
    ny = top * 100
    doc.add(ellipse(cx, ny + 10, 150, 185, shade, ' opacity="0.35"'))
    # Joint creases.
    for y_local in (-3.7, -6.9):
        y = (top - y_local) * 100
        for dy, k in ((0, 1.0), (22, 0.75)):
            half = width * 0.32 * k
            doc.add(path(f"M{f(cx - half)},{f(y + dy)} Q{f(cx)},{f(y + dy + 26 * k)} "
                         f"{f(cx + half)},{f(y + dy)}", "none", shade, 9))
    return doc


def close_up_thumb(tone):
    """The thumb of the finger scene: wider and shorter-jointed than the other fingers, one
    crease, the same nail centre as the pivot. Flat fills with soft side shades rather than a
    gradient: no gradient id, so adding it leaves every other picture's ids as they were."""
    skin, shade, outline, _nail, _sleeve = TONES[tone]
    top, bottom = 2.25, CLOSE_UP_BOTTOM
    half_w = 2.2
    w, h = round(2 * half_w * 100), round((top - bottom) * 100)
    doc = Doc(w, h)
    cx = half_w * 100
    width = 4.1 * 100
    tip_y = (top - 2.15) * 100
    cap_y = tip_y + width * 0.45
    # A broad, slightly flattened tip.
    body = (f"M{f(cx - width / 2)},{f(h + 10)} L{f(cx - width / 2)},{f(cap_y)} "
            f"C{f(cx - width / 2)},{f(tip_y - 10)} {f(cx + width / 2)},{f(tip_y - 10)} "
            f"{f(cx + width / 2)},{f(cap_y)} L{f(cx + width / 2)},{f(h + 10)} Z")
    doc.add(path(body, skin, outline, 9))
    # Soft shades down both sides and a light band down the middle, rounded at the top.
    mid = (cap_y + h) / 2 + 60
    tall = (h - cap_y) / 2 + 40
    for x, rx, op in ((cx - width / 2 + 36, 34, 0.5), (cx + width / 2 - 36, 34, 0.45),
                      (cx - width / 2 + 20, 16, 0.35), (cx + width / 2 - 20, 16, 0.35)):
        doc.add(ellipse(x, mid, rx, tall, shade, f' opacity="{f(op)}"'))
    doc.add(ellipse(cx + 20, mid + 40, 60, tall - 20, lighter(skin, 0.12), ' opacity="0.6"'))
    ny = top * 100
    doc.add(ellipse(cx, ny + 10, 165, 190, shade, ' opacity="0.35"'))
    # One joint crease, lower than a finger's first; a thumb has two bones showing.
    y = (top + 4.6) * 100
    for dy, k in ((0, 1.0), (24, 0.7)):
        half = width * 0.3 * k
        doc.add(path(f"M{f(cx - half)},{f(y + dy)} Q{f(cx)},{f(y + dy + 30 * k)} "
                     f"{f(cx + half)},{f(y + dy)}", "none", shade, 9))
    return doc
