#!/usr/bin/env python3
"""Writes every SVG source of the game's art into assets/art/ (the committed files are its
output; edit this generator and run it again rather than editing the SVGs by hand):

    python3 assets/tools/make_art.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import draw_hands  # noqa: E402
import draw_nails  # noqa: E402
import draw_palette  # noqa: E402
import draw_photo  # noqa: E402
import draw_ui  # noqa: E402
import draw_scenes  # noqa: E402

ART = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))


def pictures():
    for tone in draw_hands.TONES:
        yield f"hands/hand_{tone}.svg", draw_hands.whole_hand(tone)
        yield f"hands/finger_{tone}.svg", draw_hands.close_up_finger(tone)
        yield f"select/hand_card_{tone}.svg", draw_hands.hand_card(tone)
    yield from draw_nails.pictures()
    yield from draw_palette.pictures()
    yield from draw_ui.pictures()
    yield from draw_scenes.pictures()
    yield from draw_photo.pictures()
    yield from draw_palette.stage_brushes()


def main():
    written = set()
    for rel, doc in pictures():
        if rel in written:
            raise SystemExit(f"two pictures named {rel}")
        written.add(rel)
        out = os.path.join(ART, rel)
        os.makedirs(os.path.dirname(out), exist_ok=True)
        with open(out, "w", encoding="utf-8") as fh:
            fh.write(doc.text())
    # Remove pictures this generator no longer makes.
    for root, _dirs, files in os.walk(ART):
        for name in files:
            rel = os.path.relpath(os.path.join(root, name), ART)
            if name.endswith(".svg") and rel not in written:
                os.remove(os.path.join(root, name))
    print(f"{len(written)} pictures in {ART}")


if __name__ == "__main__":
    main()
