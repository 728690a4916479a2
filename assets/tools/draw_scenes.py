"""Backgrounds, one per scene number. Each covers 10.8 x 24 world units (the 10.24-unit-wide
view of any phone up to 20:9), pivot in the middle, placed at the origin behind everything.
They are soft decoration, so they are rasterised at half density: 540 x 1200 pixels, 50 pixels
per world unit (drawn here in 100-per-unit coordinates, 1080 x 2400)."""

import math

from svg_kit import (Doc, MINT, MINT_LIGHT, PINK, PINK_LIGHT, POLISH, PURPLE, PURPLE_LIGHT, SKY,
                     WHITE, YELLOW, circle, darker, ellipse, group, heart_path, lighter, mix,
                     path, rect, scatter, sparkle_path, star)

W, H = 1080, 2400
DENSITY = 0.5
# Backgrounds with rays from a centre are drawn three times as wide (32.4 units): a mirrored copy
# beside the play area would bend the rays into a kink, and a window of 21:9 around a 9:16 play
# area shows 42 units across. The others continue seamlessly in mirrored copies (scene_kit.cpp).
WIDE = 3 * W


def world(x, y):
    """World position (camera at the origin) to background pixels."""
    return (x + W / 200) * 100, (H / 200 - y) * 100


def gradient_bg(doc, top, bottom):
    doc.add(rect(0, 0, W, H, 0, doc.linear([(0, top), (1, bottom)])))


def bokeh(doc, count, seed, colour=WHITE, rmin=40, rmax=160, opacity=0.14):
    for x, y, t in scatter(count, seed, W, H):
        doc.add(circle(x, y, rmin + t * (rmax - rmin), colour, extra=f' opacity="{opacity}"'))


def sparkles(doc, count, seed, colour=WHITE, rmin=10, rmax=26):
    for x, y, t in scatter(count, seed, W, H, 30):
        doc.add(path(sparkle_path(x, y, rmin + t * (rmax - rmin)), colour, extra=' opacity="0.8"'))


def polka(doc, colour, spacing, r, opacity):
    pid = doc.uid("p")
    doc.defs.append(f'<pattern id="{pid}" width="{spacing}" height="{spacing}" '
                    f'patternUnits="userSpaceOnUse">'
                    f'<circle cx="{spacing / 4}" cy="{spacing / 4}" r="{r}" fill="{colour}"/>'
                    f'<circle cx="{3 * spacing / 4}" cy="{3 * spacing / 4}" r="{r}" fill="{colour}"/>'
                    f'</pattern>')
    return f"url(#{pid})", opacity


def first_screen():
    doc = Doc(W, H, DENSITY)
    gradient_bg(doc, "#FF9CC8", "#A66BEA")
    bokeh(doc, 26, 3)
    sparkles(doc, 30, 4)
    return doc


def loading():
    doc = Doc(W, H, DENSITY)
    gradient_bg(doc, PURPLE_LIGHT, PINK_LIGHT)
    fill, op = polka(doc, WHITE, 120, 16, 0.5)
    doc.add(rect(0, 0, W, H, 0, fill, extra=f' opacity="{op}"'))
    doc.add(rect(0, H * 0.62, W, 260, 0, WHITE, extra=' opacity="0.35"'))
    return doc


def main_menu():
    doc = Doc(W, H, DENSITY)
    gradient_bg(doc, "#FFE0EE", "#FFB8D6")
    bokeh(doc, 18, 7, WHITE, 60, 180, 0.25)
    # A shelf of polish bottles in the lower third, a soft floor below it.
    shelf_y = H * 0.74
    doc.add(rect(0, shelf_y + 150, W, H - shelf_y, 0, doc.linear([(0, "#F7C6DA"), (1, "#EFA9C8")])))
    doc.add(rect(60, shelf_y + 130, W - 120, 36, 18, "#FFFFFF", "#E98BB5", 6))
    # Seven bottles centred on the picture, all inside the 10.24-unit view (x 28 .. 1052 here).
    for i, (_name, colour) in enumerate(POLISH[:7]):
        x = 80 + i * 140
        h = 110 + (i % 3) * 14
        doc.add(rect(x + 22, shelf_y + 130 - h - 50, 36, 54, 8, "#5E4466"))
        doc.add(rect(x, shelf_y + 130 - h, 80, h, 24, doc.linear([(0, lighter(colour, 0.3)), (1, colour)]),
                     darker(colour, 0.3), 5))
        doc.add(rect(x + 12, shelf_y + 140 - h, 12, h - 40, 6, WHITE, extra=' opacity="0.45"'))
    sparkles(doc, 16, 9, WHITE)
    return doc


def hand_selection():
    doc = Doc(WIDE, H, DENSITY)
    gradient_bg_wide(doc, MINT_LIGHT, "#A7E3F7")
    cx = WIDE / 2
    for i in range(-8, 9):
        a = math.radians(90 + i * 11)
        x2, y2 = cx + 4000 * math.cos(a), 4000 * math.sin(a)
        a2 = math.radians(90 + i * 11 + 5)
        x3, y3 = cx + 4000 * math.cos(a2), 4000 * math.sin(a2)
        doc.add(path(f"M{cx},-40 L{x2:.0f},{y2:.0f} L{x3:.0f},{y3:.0f} Z", WHITE, extra=' opacity="0.22"'))
    stage_y = world(0, -4.0)[1]
    doc.add(ellipse(cx, stage_y + 40, 520, 130, darker(MINT, 0.2), ' opacity="0.5"'))
    doc.add(ellipse(cx, stage_y, 520, 130, doc.linear([(0, WHITE), (1, MINT_LIGHT)]),
                    f' stroke="{MINT}" stroke-width="10"'))
    for x, y, t in scatter(60, 11, WIDE, H, 30):
        doc.add(path(sparkle_path(x, y, 10 + t * 16), WHITE, extra=' opacity="0.8"'))
    return doc


def gradient_bg_wide(doc, top, bottom):
    doc.add(rect(0, 0, WIDE, H, 0, doc.linear([(0, top), (1, bottom)])))


# The towel the hand rests on (the whole hand spans world x -2.6 .. 3.4): a picture of its own
# above the background, so the background's mirrored copies beside a tablet's or a landscape
# window's play area continue the wall and the floor, not the towel.
TOWEL_LEFT, TOWEL_RIGHT, TOWEL_TOP, TOWEL_BOTTOM = -3.2, 3.95, 2.6, -12.0


def hand_overview():
    doc = Doc(W, H, DENSITY)
    wall_end = world(0, 3.2)[1]
    doc.add(rect(0, 0, W, wall_end + 20, 0, doc.linear([(0, "#FFE9DF"), (1, "#FFD9CC")])))
    fill, op = polka(doc, WHITE, 108, 12, 0.6)  # 10 across: its mirror image continues it
    doc.add(rect(0, 0, W, wall_end, 0, fill, extra=f' opacity="{op}"'))
    doc.add(rect(0, wall_end, W, H - wall_end, 0, doc.linear([(0, "#E8D5FA"), (1, "#D4BDF2")])))
    doc.add(rect(0, wall_end - 8, W, 24, 0, "#FFFFFF", extra=' opacity="0.8"'))
    return doc


def towel():
    """The towel, centred on its own picture (world size (TOWEL_RIGHT - TOWEL_LEFT) x
    (TOWEL_TOP - TOWEL_BOTTOM), 50 pixels per unit like the backgrounds)."""
    w = (TOWEL_RIGHT - TOWEL_LEFT) * 100
    h = (TOWEL_TOP - TOWEL_BOTTOM) * 100
    doc = Doc(w, h, DENSITY)
    doc.add(rect(0, 16, w, h, 60, darker(PINK_LIGHT, 0.12)))
    doc.add(rect(0, 0, w, h, 60, WHITE, PINK_LIGHT, 10))
    for k in range(3):
        y = 90 + k * 34
        doc.add(rect(10, y, w - 20, 14, 7, PINK_LIGHT))
    return doc


def finger_scene():
    doc = Doc(W, H, DENSITY)
    gradient_bg(doc, "#FFE6F1", "#FFD0E4")
    for k in range(0, H, 160):
        doc.add(rect(0, k, W, 64, 0, WHITE, extra=' opacity="0.35"'))
    return doc


def celebration():
    doc = Doc(WIDE, H, DENSITY)
    cx, cy = world(0, 1.5)
    cx += (WIDE - W) / 2
    doc.add(rect(0, 0, WIDE, H, 0, "#FFE27A"))
    for i in range(12):
        a0, a1 = math.radians(i * 30), math.radians(i * 30 + 15)
        doc.add(path(f"M{cx:.0f},{cy:.0f} L{cx + 4000 * math.cos(a0):.0f},{cy + 4000 * math.sin(a0):.0f} "
                     f"L{cx + 4000 * math.cos(a1):.0f},{cy + 4000 * math.sin(a1):.0f} Z", "#FFC94D"))
    for r, op in ((620, 0.2), (440, 0.25), (260, 0.35)):
        doc.add(circle(cx, cy, r, WHITE, extra=f' opacity="{op}"'))
    colours = [PINK, MINT, SKY, PURPLE, "#FF8C61"]
    for k, (x, y, t) in enumerate(scatter(144, 21, WIDE, H, 20)):
        c = colours[k % len(colours)]
        if k % 3 == 0:
            doc.add(star(x, y, 14 + 10 * t, c, WHITE, 3))
        elif k % 3 == 1:
            doc.add(path(heart_path(x, y, 12 + 8 * t), c, WHITE, 3))
        else:
            doc.add(group([rect(-14, -6, 28, 12, 4, c)], f"translate({x:.0f} {y:.0f}) rotate({t * 180:.0f})"))
    return doc


def pictures():
    yield "backgrounds/scene0_first_screen.svg", first_screen()
    yield "backgrounds/scene1_loading.svg", loading()
    yield "backgrounds/scene2_main_menu.svg", main_menu()
    yield "backgrounds/scene3_hand_selection.svg", hand_selection()
    yield "backgrounds/scene4_hand_overview.svg", hand_overview()
    yield "backgrounds/scene4_towel.svg", towel()
    yield "backgrounds/scene5_finger.svg", finger_scene()
    yield "backgrounds/scene6_celebration.svg", celebration()
