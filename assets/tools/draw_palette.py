"""The finger scene's tools and the design palette: clipper, polish brush, glitter brush, the
two design brushes with their coloured tips, tool icons, bottles, tip / pattern / jewel icons,
bar tabs and the bar's panel."""

import draw_hands as dh
import draw_nails as dn
from svg_kit import (Doc, GLITTER, INK, MINT, PINK, PINK_DARK, PINK_LIGHT, POLISH, PURPLE,
                     PURPLE_LIGHT, SILVER, SILVER_DARK, SKY, WHITE, YELLOW, circle, darker,
                     ellipse, f, glints, group, lighter, line, mix, path, rect, scatter, star)


# ---- tools: the pivot of every tool picture is its working point (jaws, bristle tip) -------

def clipper():
    w, h = 140, 330
    doc = Doc(w, h)
    metal = doc.linear([(0, "#F4F6FA"), (0.5, SILVER), (1, SILVER_DARK)], 0, 0, 1, 0)
    lever = doc.linear([(0, lighter(PINK, 0.3)), (1, PINK_DARK)], 0, 0, 1, 0)
    doc.add(rect(22, 40, 96, 280, 44, metal, SILVER_DARK, 5))
    # Jaws: two curved blades meeting at the working point (70, 20).
    doc.add(path("M20,64 Q22,14 70,16 Q118,14 120,64 L108,70 Q104,34 70,32 Q36,34 32,70 Z",
                 metal, SILVER_DARK, 5))
    doc.add(line(34, 24, 106, 24, "#7D8699", 4))
    doc.add(circle(70, 86, 15, "#EEF1F6", SILVER_DARK, 5))
    doc.add(path("M58,96 L44,300 Q70,322 96,300 L82,96 Z", lever, PINK_DARK, 5))
    doc.add(ellipse(70, 250, 14, 30, WHITE, ' opacity="0.35"'))
    doc.add(circle(70, 86, 6, SILVER_DARK))
    return doc, (70, 20)


def polish_brush(colour=None):
    """The stage's polish brush; with a colour, its bristles carry that polish."""
    w, h = 110, 360
    doc = Doc(w, h)
    if colour is None:
        bristles, edge = doc.linear([(0, "#FF8CBF"), (1, PINK)]), PINK_DARK
    else:
        bristles, edge = doc.linear([(0, lighter(colour, 0.35)), (1, colour)]), darker(colour, 0.25)
    doc.add(path("M55,12 Q30,30 34,84 L76,84 Q80,30 55,12 Z", bristles, edge, 4))
    doc.add(rect(48, 84, 14, 74, 5, doc.linear([(0, WHITE), (1, SILVER_DARK)], 0, 0, 1, 0)))
    cap = doc.linear([(0, lighter(PURPLE, 0.35)), (0.6, PURPLE), (1, darker(PURPLE, 0.2))], 0, 0, 1, 0)
    doc.add(rect(8, 150, 94, 200, 26, cap, darker(PURPLE, 0.35), 5))
    doc.add(rect(22, 166, 16, 160, 8, WHITE, extra=' opacity="0.35"'))
    for y in (190, 230, 270, 310):
        doc.add(line(14, y, 96, y, darker(PURPLE, 0.2), 3, ' opacity="0.5"'))
    return doc, (55, 14)


def glitter_brush():
    w, h = 120, 360
    doc = Doc(w, h)
    fan = doc.linear([(0, "#FFF3B0"), (1, "#F2C14E")])
    doc.add(path("M60,100 L12,34 Q60,0 108,34 Z", fan, "#C99A1E", 4))
    doc.add(group([glints(doc, 80, 50, 10, 77, WHITE, 4, 9, 1.0)], "translate(20 20)"))
    doc.add(rect(40, 96, 40, 44, 8, doc.linear([(0, "#FFE27A"), (1, "#D9A400")], 0, 0, 1, 0), "#B8860B", 4))
    handle = doc.linear([(0, lighter(PINK, 0.3)), (1, PINK_DARK)], 0, 0, 1, 0)
    doc.add(rect(30, 136, 60, 214, 28, handle, darker(PINK, 0.3), 5))
    for y in (170, 215, 260, 305):
        doc.add(star(60, y, 11, YELLOW, WHITE, 2.5))
    return doc, (60, 16)


def design_brush(handle_colour, with_stars):
    w, h = 90, 360
    doc = Doc(w, h)
    bristles = doc.linear([(0, "#FFF8EE"), (1, "#E9D7C2")])
    doc.add(path("M45,8 Q22,60 26,112 L64,112 Q68,60 45,8 Z", bristles, "#BFA58A", 4))
    doc.add(rect(24, 108, 42, 44, 8, doc.linear([(0, WHITE), (1, SILVER_DARK)], 0, 0, 1, 0),
                 SILVER_DARK, 4))
    handle = doc.linear([(0, lighter(handle_colour, 0.3)), (1, darker(handle_colour, 0.1))], 0, 0, 1, 0)
    doc.add(path("M26,150 L20,340 Q45,360 70,340 L64,150 Z", handle, darker(handle_colour, 0.35), 5))
    doc.add(rect(32, 170, 8, 150, 4, WHITE, extra=' opacity="0.35"'))
    if with_stars:
        for y in (200, 250, 300):
            doc.add(star(46, y, 10, YELLOW, WHITE, 2))
    return doc, (45, 10)


def design_tip(colour, glitter, seed):
    """The coloured part of a design brush's bristles, on the design brush's own canvas."""
    doc = Doc(90, 360)
    fill = doc.linear([(0, lighter(colour, 0.2)), (1, colour)])
    doc.add(path("M45,8 Q22,60 25.5,86 Q45,96 64.5,86 Q68,60 45,8 Z", fill, darker(colour, 0.3), 4))
    if glitter:
        for k, (dx, dy) in enumerate(((-6, 40), (7, 58), (-9, 70), (4, 28), (10, 78), (-2, 52))):
            doc.add(circle(45 + dx, dy, 3 + (seed + k) % 3, WHITE, extra=' opacity="0.95"'))
    doc.add(path("M38,26 Q33,52 34,76", "none", WHITE, 4, ' opacity="0.5"'))
    return doc


# ---- palette buttons --------------------------------------------------------------------------

def badge(doc, size, base, ring=WHITE):
    r = size / 2
    face = doc.linear([(0, lighter(base, 0.45)), (1, lighter(base, 0.1))])
    return [circle(r, r + size * 0.03, r * 0.94, darker(base, 0.25)),
            circle(r, r, r * 0.94, face, ring, size * 0.04)]


def tool_icon(kind):
    size = 130
    doc = Doc(size, size)
    base = {"clipper": SKY, "polish_brush": PINK, "glitter_brush": YELLOW}[kind]
    doc.add(*badge(doc, size, base))
    tool, (px, py) = {"clipper": clipper, "polish_brush": polish_brush,
                      "glitter_brush": glitter_brush}[kind]()
    k = 96 / tool.height
    inner = "".join(tool.body)
    doc.defs.extend(tool.defs)
    doc.add(group([inner], f"translate(65 65) rotate(35) scale({f(k)}) "
                           f"translate({f(-tool.width / 2)} {f(-tool.height / 2)})"))
    return doc


def bottle(colour, glitter, seed):
    w, h = 110, 160
    doc = Doc(w, h)
    cap = "#4A3550" if not glitter else "#C99A1E"
    doc.add(rect(33, 4, 44, 50, 10, doc.linear([(0, lighter(cap, 0.3)), (1, cap)], 0, 0, 1, 0)))
    doc.add(rect(39, 50, 32, 14, 3, lighter(colour, 0.5), darker(colour, 0.3), 3))
    glass = doc.linear([(0, lighter(colour, 0.35)), (0.5, colour), (1, darker(colour, 0.15))])
    doc.add(rect(8, 60, 94, 94, 26, glass, darker(colour, 0.35), 5))
    if glitter:
        body_clip = doc.clip(rect(8, 60, 94, 94, 26, "#000"))
        specks = glints(doc, 94, 94, 12, seed, WHITE, 4, 9, 1.0)
        dots = "".join(circle(12 + x, 64 + y, 2.5 + 2 * t, lighter(colour, 0.7))
                       for x, y, t in scatter(20, seed, 86, 86))
        doc.add(group([group([specks], "translate(8 60)"), dots], extra=f' clip-path="{body_clip}"'))
        doc.add(star(55, 26, 13, YELLOW, WHITE, 3))
    doc.add(rect(18, 72, 14, 64, 7, WHITE, extra=' opacity="0.45"'))
    doc.add(ellipse(76, 76, 9, 5, WHITE, ' opacity="0.5"'))
    return doc


def tip_icon(colour, glitter, seed):
    size = 120
    doc = Doc(size, size)
    doc.add(*badge(doc, size, colour))
    tip = design_tip(colour, glitter, seed)
    doc.defs.extend(tip.defs)
    place = "translate(60 60) rotate(30) scale(0.78) translate(-45 -64)"
    doc.add(group([rect(25, 88, 40, 30, 6, SILVER, SILVER_DARK, 4), "".join(tip.body)], place))
    return doc


def design_icon(kind, index):
    size = 130
    doc = Doc(size, size)
    doc.add(*badge(doc, size, PURPLE if kind == "jewel" else MINT))
    frags = dn.polish_layer(doc, "curve", "#FF8CBF")
    if kind == "pattern":
        frags += dn.pattern(doc, dn.PATTERNS[index])
        doc.add(group(frags, "translate(65 66) scale(0.3)"))
    else:
        doc.add(group(frags, "translate(65 74) scale(0.3)"))
        doc.add(*dn.jewel(doc, dn.JEWELS[index], 65, 58, 0.5 if dn.JEWELS[index] == "pearls" else 0.72))
    return doc


def tab_icon(kind):
    size = 140
    doc = Doc(size, size)
    base = {"polish": PINK, "glitter": YELLOW, "brush": MINT, "pattern": SKY, "jewel": PURPLE}[kind]
    doc.add(*badge(doc, size, base))
    if kind in ("polish", "glitter"):
        b = bottle(PINK if kind == "polish" else "#F2C14E", kind == "glitter", 5)
        doc.defs.extend(b.defs)
        doc.add(group(["".join(b.body)], "translate(70 72) scale(0.62) translate(-55 -80)"))
    elif kind == "brush":
        b, _ = design_brush(MINT, False)
        t = design_tip(PINK, False, 0)
        doc.defs.extend(b.defs + t.defs)
        doc.add(group(["".join(b.body), "".join(t.body)],
                      "translate(70 70) rotate(35) scale(0.34) translate(-45 -180)"))
    elif kind == "pattern":
        frags = dn.polish_layer(doc, "curve", SKY) + dn.pattern(doc, "stripes")
        doc.add(group(frags, "translate(70 72) scale(0.3)"))
    else:
        doc.add(*dn.jewel(doc, "diamond", 70, 70, 0.95))
    return doc


def bar_panel():
    w, h = 1060, 250
    doc = Doc(w, h)
    doc.add(rect(6, 14, w - 12, h - 18, 60, mix(PINK, INK, 0.35), extra=' opacity="0.5"'))
    doc.add(rect(6, 6, w - 12, h - 18, 60, doc.linear([(0, WHITE), (1, PINK_LIGHT)]), PINK, 7))
    return doc


def guide_hand():
    """The guide's pointing hand (1.2 x 1.5 units), index finger up, its tip at (45, 8). Flat
    fills only: no gradient ids, so the other pictures' ids stay as they were."""
    doc = Doc(120, 150)
    ink, glove, shade = "#5A3550", "#FFFFFF", "#F3E3EE"
    doc.add(rect(18, 66, 30, 44, 15, glove, ink, 5),                      # thumb
            rect(32, 60, 78, 84, 26, glove, ink, 5),                      # palm
            rect(32, 4, 27, 86, 13.5, glove, ink, 5),                     # index finger
            rect(56, 56, 22, 34, 11, glove, ink, 4),                      # curled fingers
            rect(74, 60, 21, 32, 10.5, glove, ink, 4),
            rect(91, 66, 18, 28, 9, glove, ink, 4),
            rect(38, 118, 64, 18, 9, shade),                              # the cuff's shadow
            rect(38, 12, 9, 30, 4.5, shade))                              # a shine on the finger
    return doc


def pictures():
    for name, fn in (("clipper", clipper), ("polish_brush", polish_brush),
                     ("glitter_brush", glitter_brush)):
        yield f"tools/{name}.svg", fn()[0]
    yield "tools/design_brush.svg", design_brush(MINT, False)[0]
    yield "tools/design_glitter_brush.svg", design_brush(PURPLE_LIGHT, True)[0]
    for i, (cname, colour) in enumerate(POLISH):
        yield f"tools/tips/polish_{i}_{cname}.svg", design_tip(colour, False, i)
        yield f"palette/bottles/polish_{i}_{cname}.svg", bottle(colour, False, i)
        yield f"palette/tips/polish_{i}_{cname}.svg", tip_icon(colour, False, i)
    for i, (cname, colour) in enumerate(GLITTER):
        yield f"tools/tips/glitter_{i}_{cname}.svg", design_tip(colour, True, i)
        yield f"palette/bottles/glitter_{i}_{cname}.svg", bottle(colour, True, 31 + i)
        yield f"palette/tips/glitter_{i}_{cname}.svg", tip_icon(colour, True, i)
    for kind in ("clipper", "polish_brush", "glitter_brush"):
        yield f"tools/icon_{kind}.svg", tool_icon(kind)
    for i, name in enumerate(dn.PATTERNS):
        yield f"palette/patterns/{i}_{name}.svg", design_icon("pattern", i)
    for i, name in enumerate(dn.JEWELS):
        yield f"palette/jewels/{i}_{name}.svg", design_icon("jewel", i)
    for kind in ("polish", "glitter", "brush", "pattern", "jewel"):
        yield f"palette/tabs/tab_{kind}.svg", tab_icon(kind)
    yield "palette/bar_panel.svg", bar_panel()
    yield "palette/guide_hand.svg", guide_hand()
    # The finger scene's thumb (here rather than beside the other hand pictures: at the end of
    # the palette its lack of gradient ids cannot move anyone else's).
    for tone in dh.TONES:
        yield f"hands/thumb_{tone}.svg", dh.close_up_thumb(tone)


# The stage polish of each reference variant (pink, mint, purple: palette numbers 1, 4, 6).
STAGE_POLISH = (1, 4, 6)


def stage_brushes():
    """The polish brush holding each variant's stage polish, so the brush in view carries the
    colour the card asks for. Made after every other picture, so no other picture's ids move."""
    for v, k in enumerate(STAGE_POLISH):
        yield f"tools/polish_brush_{v}.svg", polish_brush(POLISH[k][1])[0]
