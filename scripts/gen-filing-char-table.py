#!/usr/bin/env python3
"""Writes doctools/FilingCharTable.h, the characters a filing may contain.

Run it only when the repertoire changes; the header it writes is committed:

    python3 scripts/gen-filing-char-table.py > doctools/FilingCharTable.h

The repertoire: TAB, VT, FF and CR; the printable ASCII characters U+0020 to
U+007E; and every character of JIS X 0208 (1990) in rows 1 to 8 and 16 to 84,
taken to Unicode through the JIS X 0208 table of Python's EUC-JP codec. The
cells where the published mappings of JIS X 0208 disagree are fixed below, so
the result does not depend on which of them the codec follows; ■ (2-3) and
◯ (2-94) are left out.
"""
import sys

CONTROLS = [0x09, 0x0B, 0x0C, 0x0D]
ROWS = list(range(1, 9)) + list(range(16, 85))
# (row, cell): the character the set holds there, None for none.
FIXED = {
    (1, 17): 0x203E,
    (1, 29): 0x2014,
    (1, 32): 0xFF3C,
    (1, 33): 0x301C,
    (1, 34): 0x2016,
    (1, 61): 0x2212,
    (1, 79): 0x00A5,
    (1, 81): 0x00A2,
    (1, 82): 0x00A3,
    (2, 3): None,
    (2, 44): 0x00AC,
    (2, 94): None,
}
EXPECTED = 6976


def jis_char(row, cell):
    """The character of JIS X 0208 row-cell, or None for an empty cell."""
    try:
        text = bytes([0xA0 + row, 0xA0 + cell]).decode("euc_jp")
    except UnicodeDecodeError:
        return None
    return ord(text) if len(text) == 1 else None


def repertoire():
    chars = list(CONTROLS) + list(range(0x20, 0x7F))
    for row in ROWS:
        for cell in range(1, 95):
            if (row, cell) in FIXED:
                c = FIXED[(row, cell)]
            else:
                c = jis_char(row, cell)
            if c is not None:
                chars.append(c)
    return chars


def main():
    chars = repertoire()
    if len(chars) != EXPECTED or len(set(chars)) != EXPECTED:
        sys.exit(f"expected {EXPECTED} distinct characters, got {len(chars)} ({len(set(chars))} distinct)")
    if any(c > 0xFFFF or 0xD800 <= c <= 0xDFFF for c in chars):
        sys.exit("every permitted character must be one UTF-16 code unit")
    out = sys.stdout
    out.write("// doctools/FilingCharTable.h - the characters a filing may contain (generated).\n")
    out.write("//\n")
    out.write("// Written by scripts/gen-filing-char-table.py; do not edit by hand. TAB, VT,\n")
    out.write("// FF, CR, U+0020-U+007E, then JIS X 0208 rows 1-8 and 16-84 in row-cell order.\n")
    out.write("#pragma once\n\n#include <array>\n\n")
    out.write(f"inline constexpr std::array<char16_t, {EXPECTED}> kFilingCharTable = {{\n")
    for i in range(0, len(chars), 12):
        out.write("    " + " ".join(f"0x{c:04X}," for c in chars[i:i + 12]) + "\n")
    out.write("};\n")


if __name__ == "__main__":
    if sys.argv[1:] in (["--help"], ["-h"]):
        print("usage: python3 scripts/gen-filing-char-table.py > doctools/FilingCharTable.h\n")
        print(__doc__.strip())
        sys.exit(0)
    if sys.argv[1:]:
        print(f"gen-filing-char-table.py: unknown argument: {sys.argv[1]} (--help prints the usage)",
              file=sys.stderr)
        sys.exit(2)
    main()
