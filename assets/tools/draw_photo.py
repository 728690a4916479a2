"""The photo's own backdrop: what lies behind the nail or the hand in a saved photo. A soft
gradient with a faint polka pattern and blurred bokeh circles, so the subject stands out, and
the game's small mark (the polish bottle with the heart of the emblem) in the bottom-right
corner. Drawn at the photo's size (1018 x 656 pixels); the capture stretches it over its view."""

from svg_kit import (Doc, PINK, PINK_LIGHT, PURPLE_LIGHT, WHITE, YELLOW, circle, heart_path,
                     path, rect, scatter, sparkle_path)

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


def pictures():
    yield "photo/backdrop.svg", backdrop()
