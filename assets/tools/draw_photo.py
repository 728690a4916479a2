"""The photo's art: the photo's own backdrop: what lies behind the nail or the hand in a saved photo. A soft
gradient with a faint polka pattern and blurred bokeh circles, so the subject stands out, and
the game's small mark (the polish bottle with the heart of the emblem) in the bottom-right
corner. Drawn at the photo's size (1018 x 656 pixels); the capture stretches it over its view.
Also the album's pieces: its button (a photo card with a heart), the placeholder of a photo
that cannot be read and the loading cue of a photo on its way."""

import math

from svg_kit import (CORAL, Doc, GREY, GREY_DARK, PINK, PINK_LIGHT, PURPLE, PURPLE_LIGHT, SKY, WHITE,
                     YELLOW, circle, heart_path, path, polyline, rect, round_button, scatter,
                     sparkle_path)

W, H = 1018, 656


def mark(doc, cx, cy, s):
    """The game's mark, about 2s across, centred on (cx, cy)."""
    doc.add(circle(cx, cy + 0.04 * s, s, "#E98BB5", extra=' opacity="0.35"'))
    doc.add(circle(cx, cy, s, WHITE, PINK, 0.07 * s, extra=' opacity="0.92"'))
    glass = doc.linear([(0, "#FF9CC8"), (0.5, "#E63985"), (1, "#B81E5C")], 0, 0, 1, 1)
    doc.add(rect(cx - 0.22 * s, cy - 0.62 * s, 0.44 * s, 0.34 * s, 0.07 * s, "#5E4466"))
    doc.add(rect(cx - 0.46 * s, cy - 0.3 * s, 0.92 * s, 0.82 * s, 0.22 * s, glass))
    doc.add(path(heart_path(cx, cy + 0.1 * s, 0.2 * s), WHITE))
    doc.add(path(sparkle_path(cx + 0.62 * s, cy - 0.5 * s, 0.2 * s), YELLOW))


def backdrop():
    doc = Doc(W, H)
    doc.add(rect(0, 0, W, H, 0, doc.linear([(0, "#FFF3F8"), (0.55, PINK_LIGHT), (1, PURPLE_LIGHT)],
                                            0, 0, 1, 1)))
    # A faint polka pattern.
    pid = doc.uid("p")
    doc.defs.append(f'<pattern id="{pid}" width="64" height="64" patternUnits="userSpaceOnUse">'
                    f'<circle cx="16" cy="16" r="5" fill="{WHITE}"/>'
                    f'<circle cx="48" cy="48" r="5" fill="{WHITE}"/></pattern>')
    doc.add(rect(0, 0, W, H, 0, f"url(#{pid})", extra=' opacity="0.45"'))
    # Bokeh: soft discs that fade to their edge.
    soft = doc.radial([(0, WHITE, 0.55), (0.7, WHITE, 0.25), (1, WHITE, 0)])
    for x, y, t in scatter(14, 21, W, H):
        doc.add(circle(x, y, 40 + t * 90, soft))
    warm = doc.radial([(0, "#FFB8D6", 0.45), (1, "#FFB8D6", 0)])
    for x, y, t in scatter(8, 5, W, H):
        doc.add(circle(x, y, 30 + t * 60, warm))
    # A soft light behind the middle, where the subject is.
    doc.add(rect(0, 0, W, H, 0, doc.radial([(0, WHITE, 0.6), (1, WHITE, 0)], 0.5, 0.5, 0.55)))
    mark(doc, W - 46, H - 46, 28)
    return doc


def album_glyph():
    """Two photo cards, the front one with a heart, in the 100 x 100 glyph box."""
    return (rect(22, 22, 52, 42, 7, WHITE, extra=' opacity="0.6" transform="rotate(-10 48 43)"') +
            rect(26, 34, 56, 46, 7, WHITE) + rect(31, 39, 46, 30, 4, SKY) +
            path(heart_path(54, 54, 9), PINK))


def share_glyph():
    """Three linked dots."""
    return (polyline([(34, 50), (66, 30)], WHITE, 7) + polyline([(34, 50), (66, 70)], WHITE, 7) +
            circle(34, 50, 12, WHITE) + circle(66, 30, 12, WHITE) + circle(66, 70, 12, WHITE))


def delete_glyph():
    """A bin with its lid."""
    return (rect(30, 26, 40, 8, 4, WHITE) + rect(43, 19, 14, 9, 3, WHITE) +
            path("M33,38 L67,38 L63,80 Q62,84 58,84 L42,84 Q38,84 37,80 Z", WHITE) +
            polyline([(45, 46), (46, 75)], CORAL, 4) + polyline([(55, 46), (54, 75)], CORAL, 4))


def round_picture(base, glyph):
    doc = Doc(150, 150)
    doc.add(round_button(doc, 150, base, glyph))
    return doc


def placeholder():
    """A grey card with a torn photo: the picture could not be read."""
    doc = Doc(256, 165)
    doc.add(rect(4, 4, 248, 157, 18, "#F1EDF4", GREY, 6))
    doc.add(rect(78, 40, 100, 76, 10, WHITE, GREY_DARK, 6))
    doc.add(polyline([(78, 100), (108, 72), (128, 90), (146, 76), (178, 104)], GREY_DARK, 6))
    doc.add(circle(152, 60, 9, GREY))
    doc.add(polyline([(128, 36), (120, 58), (136, 78), (124, 120)], "#F1EDF4", 10))
    return doc


def loading_cue():
    """A ring of dots fading round, turned by the album while a photo loads."""
    doc = Doc(64, 64)
    for i in range(8):
        a = math.radians(-90 + i * 45)
        doc.add(circle(32 + 23 * math.cos(a), 32 + 23 * math.sin(a), 6.5, PINK,
                       extra=f' opacity="{1 - i * 0.11:.2f}"'))
    return doc


def pictures():
    yield "photo/backdrop.svg", backdrop()
    yield "photo/album_button.svg", round_picture(PURPLE, album_glyph())
    yield "photo/share_button.svg", round_picture(SKY, share_glyph())
    yield "photo/delete_button.svg", round_picture(CORAL, delete_glyph())
    yield "photo/placeholder.svg", placeholder()
    yield "photo/loading.svg", loading_cue()
