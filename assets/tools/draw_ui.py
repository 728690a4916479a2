"""Menus and popups: buttons, panels, the progress bar, the settings rows, the white flash, the
logo and the particle sprites. UI pictures are drawn for a 1080-pixel-wide screen; text is the
engine's (labels, titles, on / off), so none is drawn here."""

import math

from svg_kit import (CORAL, Doc, GREEN, GREY, GREY_DARK, INK, MINT, PINK, PINK_DARK, PINK_LIGHT,
                     PURPLE, SKY, WHITE, YELLOW, circle, darker, ellipse, glyph, group,
                     heart_path, lighter, mix, path, pill_button, rect, round_button,
                     sparkle_path, star)

ORANGE = "#FF9F43"

ROUND_BUTTONS = {  # name: (size in pixels, base colour, glyph)
    "settings": (150, PURPLE, "gear"),
    "close": (120, CORAL, "close"),
    "home": (150, MINT, "home"),
    "back": (150, SKY, "back"),
    "tick": (150, GREEN, "tick"),
    "camera": (160, ORANGE, "camera"),
    "leave": (150, CORAL, "leave"),
    "arrow_left": (140, PINK, "arrow_left"),
    "arrow_right": (140, PINK, "arrow_right"),
    "rate": (150, YELLOW, "rate"),
    "privacy": (150, SKY, "privacy"),
    "save": (150, GREEN, "save"),
}
PILL_BUTTONS = {  # name: (width, height, base colour, glyph)
    "play": (440, 180, PINK, "play"),
    "exit_yes": (300, 130, GREEN, "tick"),
    "exit_no": (300, 130, CORAL, "close"),
    "accept": (300, 130, GREEN, "tick"),
    "decline": (300, 130, GREY_DARK, "close"),
}


def round_btn(name):
    size, base, g = ROUND_BUTTONS[name]
    doc = Doc(size, size + size * 0.04)
    doc.add(round_button(doc, size, base, glyph(g, WHITE, base)))
    return doc


def pill_btn(name):
    w, h, base, g = PILL_BUTTONS[name]
    doc = Doc(w, h)
    doc.add(pill_button(doc, w, h, base, glyph(g, WHITE, base)))
    return doc


# Popup panels are large smooth cards behind the popups' own buttons and text: rasterised at
# half density they look the same on screen and hold a quarter of the pixels.
PANEL_DENSITY = 0.5


def panel(w, h, header):
    """A popup panel: white card, pink rim, optional header band for the engine's title."""
    doc = Doc(w, h, PANEL_DENSITY)
    doc.add(rect(10, 22, w - 20, h - 30, 56, mix(PINK, INK, 0.4), extra=' opacity="0.45"'))
    doc.add(rect(10, 10, w - 20, h - 30, 56, doc.linear([(0, WHITE), (1, "#FFF2F8")]), PINK, 10))
    if header:
        clip = doc.clip(rect(15, 15, w - 30, h - 40, 51, "#000"))
        doc.add(group([rect(0, 0, w, header, 0, doc.linear([(0, lighter(PINK, 0.2)), (1, PINK)]))],
                      extra=f' clip-path="{clip}"'))
        for x in range(60, w - 40, 90):
            doc.add(circle(x, header * 0.5, 9, WHITE, extra=' opacity="0.25"'))
    doc.add(rect(10, 10, w - 20, h - 30, 56, "none", PINK, 10))
    return doc


def photo_panel():
    """The share panel: a frame around the photo preview (1018 x 656 photo shown at 0.8)."""
    w, h = 980, 860
    doc = panel(w, h, 0)
    doc.add(rect(72, 70, 836, 558, 24, "#F6E8F0", PINK_LIGHT, 8))
    for x, y, r in ((60, 60, 22), (w - 60, 60, 18), (60, h - 96, 16), (w - 64, h - 100, 22)):
        doc.add(path(sparkle_path(x, y, r), YELLOW))
    return doc


def notice():
    w, h = 640, 150
    doc = Doc(w, h)
    doc.add(rect(8, 18, w - 16, h - 24, 60, darker(MINT, 0.3)))
    doc.add(rect(8, 8, w - 16, h - 24, 60, doc.linear([(0, lighter(MINT, 0.3)), (1, MINT)]), WHITE, 8))
    doc.add(group([glyph("tick")], "translate(24 18) scale(0.9)"))
    return doc


def hint_pill():
    """The hand overview's hint bar: a flat, soft card with no shadow and no icon, so it reads
    as a note and not as a button."""
    w, h = 720, 150
    doc = Doc(w, h)
    doc.add(rect(6, 6, w - 12, h - 12, 68, WHITE, PINK_LIGHT, 6, extra=' opacity="0.92"'))
    return doc


def rate_stars():
    """Five gold stars in a row, above the rate popup's button."""
    w, h = 660, 132
    doc = Doc(w, h)
    for k in range(5):
        doc.add(star(66 + k * 132, h / 2 + 4, 58, YELLOW, darker(YELLOW, 0.25), 6))
    return doc


def progress_frame():
    w, h = 820, 92
    doc = Doc(w, h)
    doc.add(rect(4, 10, w - 8, h - 12, (h - 12) / 2, mix(PINK, INK, 0.35), extra=' opacity="0.5"'))
    doc.add(rect(4, 4, w - 8, h - 12, (h - 12) / 2, "#FFFFFF", PINK, 8))
    doc.add(rect(14, 14, w - 28, h - 32, (h - 32) / 2, "#F7DCEA"))
    return doc


def progress_fill():
    w, h = 792, 60
    doc = Doc(w, h)
    doc.add(rect(0, 0, w, h, h / 2, doc.linear([(0, lighter(PINK, 0.35)), (0.55, PINK),
                                                (1, PINK_DARK)])))
    doc.add(rect(24, 8, w - 48, 12, 6, WHITE, extra=' opacity="0.45"'))
    return doc


def settings_bar(colour):
    """The row's track: 145 x 50 canvas units (of a 540-wide UI), centred at x 119.75 of the
    row, so the knob sits over its left end at 76.1 (on) and its right end at 163.4 (off)."""
    w, h = 290, 100
    doc = Doc(w, h)
    doc.add(rect(2, 8, w - 4, h - 10, (h - 10) / 2, darker(colour, 0.3)))
    doc.add(rect(2, 4, w - 4, h - 10, (h - 10) / 2, doc.linear([(0, lighter(colour, 0.25)), (1, colour)]),
                 WHITE, 5))
    return doc


def knob():
    s = 92
    doc = Doc(s, s)
    doc.add(circle(s / 2, s / 2 + 3, s / 2 - 5, mix(GREY_DARK, INK, 0.3)))
    doc.add(circle(s / 2, s / 2, s / 2 - 5, doc.radial([(0, WHITE), (1, "#EDE7F2")], 0.4, 0.35, 0.7),
                   GREY, 4))
    doc.add(circle(s / 2, s / 2, 12, PINK_LIGHT))
    return doc


def row_icon(kind):
    s = 110
    doc = Doc(s, s + 4)
    base = {"music": PINK, "sound": PURPLE, "vibration": MINT}[kind]
    doc.add(round_button(doc, s, base, glyph(kind)))
    return doc


def white_flash():
    doc = Doc(64, 64)
    doc.add(rect(0, 0, 64, 64, 0, WHITE))
    return doc


def logo():
    """The game's emblem (the title itself is drawn by the engine as text)."""
    s = 640
    doc = Doc(s, s)
    c = s / 2
    doc.add(circle(c, c + 10, 290, darker(PINK, 0.3)))
    doc.add(circle(c, c, 290, doc.radial([(0, lighter(PINK, 0.5)), (1, PINK)], 0.45, 0.35, 0.7),
                   WHITE, 16))
    for i in range(12):
        a = math.radians(i * 30)
        doc.add(circle(c + 250 * math.cos(a), c + 250 * math.sin(a), 10, WHITE, extra=' opacity="0.5"'))
    # A big polish bottle with a heart on it and a brush beside it.
    glass = doc.linear([(0, "#FF9CC8"), (0.5, "#E63985"), (1, "#B81E5C")], 0, 0, 1, 1)
    doc.add(rect(248, 150, 144, 120, 22, doc.linear([(0, "#6A4A72"), (1, "#3E2844")], 0, 0, 1, 0)))
    doc.add(rect(262, 262, 116, 28, 6, "#FFC2DC", "#B81E5C", 5))
    doc.add(rect(170, 284, 300, 240, 70, glass, "#8E1746", 10))
    doc.add(path(heart_path(c, 404, 62), WHITE, extra=' opacity="0.95"'))
    doc.add(rect(200, 312, 34, 170, 17, WHITE, extra=' opacity="0.4"'))
    for x, y, r in ((150, 170, 40), (500, 220, 30), (520, 470, 44), (120, 440, 26)):
        doc.add(path(sparkle_path(x, y, r), YELLOW, WHITE, 4))
    return doc


def particle(kind):
    s = 64
    doc = Doc(s, s)
    if kind == "sparkle":
        doc.add(circle(32, 32, 24, doc.radial([(0, WHITE, 0.9), (1, WHITE, 0)])))
        doc.add(path(sparkle_path(32, 32, 30, 0.16), WHITE))
    elif kind == "star":
        doc.add(star(32, 34, 28, YELLOW, WHITE, 3))
    elif kind == "heart":
        doc.add(path(heart_path(32, 33, 26), PINK, WHITE, 3))
    return doc


def pictures():
    for name in ROUND_BUTTONS:
        yield f"ui/buttons/{name}.svg", round_btn(name)
    for name in PILL_BUTTONS:
        yield f"ui/buttons/{name}.svg", pill_btn(name)
    yield "ui/panels/panel_large.svg", panel(920, 1160, 170)
    yield "ui/panels/panel_small.svg", panel(820, 520, 130)
    yield "ui/panels/panel_share.svg", photo_panel()
    yield "ui/panels/notice.svg", notice()
    yield "ui/panels/hint.svg", hint_pill()
    yield "ui/rate_stars.svg", rate_stars()
    yield "ui/progress_frame.svg", progress_frame()
    yield "ui/progress_fill.svg", progress_fill()
    yield "ui/settings/bar_green.svg", settings_bar(GREEN)
    yield "ui/settings/bar_grey.svg", settings_bar(GREY)
    yield "ui/settings/knob.svg", knob()
    yield "ui/settings/icon_music.svg", row_icon("music")
    yield "ui/settings/icon_sound.svg", row_icon("sound")
    yield "ui/settings/icon_vibration.svg", row_icon("vibration")
    yield "ui/white_flash.svg", white_flash()
    yield "ui/logo.svg", logo()
    for kind in ("sparkle", "star", "heart"):
        yield f"particles/{kind}.svg", particle(kind)
