#!/usr/bin/env python3
"""Writes a smaller copy of one of the game's SVG pictures for the browser build, drawing the
same picture: comments and the white space between tags go, and numbers lose the zeros that
say nothing ("0.50" is written ".5", "-0.5" "-.5", "12.0" "12").

    minify_svg.py IN.svg OUT.svg
"""

import re
import sys

NUMBER = re.compile(r"(?<![\d#.])(-?)(\d*)\.(\d+)(?![\d.])")


def shorter_number(match):
    sign, whole, fraction = match.groups()
    fraction = fraction.rstrip("0")
    whole = whole.lstrip("0")
    if not fraction:
        return sign + (whole or "0")
    return f"{sign}{whole}.{fraction}"


def shorter_value(match):
    name, value = match.group(1), match.group(2)
    # Ids and colours keep their digits as they are.
    if name in ("id", "href", "xlink:href") or value.startswith("#"):
        return match.group(0)
    return f'{name}="{NUMBER.sub(shorter_number, value)}"'


def minify(text):
    text = re.sub(r"<!--.*?-->", "", text, flags=re.S)
    text = re.sub(r">\s+<", "><", text).strip()
    return re.sub(r'([\w:-]+)="([^"]*)"', shorter_value, text)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: minify_svg.py IN.svg OUT.svg")
    with open(sys.argv[1], encoding="utf-8") as f:
        text = f.read()
    with open(sys.argv[2], "w", encoding="utf-8") as f:
        f.write(minify(text))


if __name__ == "__main__":
    main()
