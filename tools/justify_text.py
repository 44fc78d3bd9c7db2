#!/usr/bin/python3
"""Lays out a paragraph of prose as stored rows of a fixed width.

Every row but the last is filled to exactly the width by widening the gaps
between words to two or three spaces and by breaking words with a hyphen at
the row end; the last row is shorter and not padded.  The paragraph is laid
out over exactly the number of rows asked for, choosing the breaks that keep
the gaps most even (a small dynamic programme over all break points), so a
writer can tune the wording until it fits the rows a screen gives it.

Usage: tools/justify_text.py --rows N [--width 61] [--language en|es] < paragraph.txt

Words may carry soft hyphens written as "|" (for example "ac|cept|able") to
offer break points; without them, break points come from the hyphenation
patterns of python3-pyphen when it is installed: British English, or with
--language es the Spanish ones (Debian's hyphen-es), which break between
syllables, leave at least two letters on either side and never part two
vowels that meet.  Text is read and written as UTF-8, and a row's width is
its count of characters.  The markers of
the gendered advice rows are printed unchanged; {his} and {he} count as three
letters, {wife} as the seven of "husband".  "//" forces a
row end: alone after a word, or inside one ("hus//band") to break it there
with a hyphen.  "~" is a space that neither breaks nor widens.
"""

import argparse
import re
import sys

try:
    import pyphen
except ImportError:  # hyphenation by soft hyphens only
    pyphen = None

# Per language: the patterns and the least letters a break leaves before and
# after it.
HYPHENATION = {"en": ("en_GB", 2, 3), "es": ("es", 2, 2)}
VOWELS = set("aeiouáéíóúüAEIOUÁÉÍÓÚÜ")
_HYPHENATOR = None
_LANGUAGE = "en"

MARKER_WIDTH = {"{his}": 3, "{he}": 3, "{wife}": 7}
MAX_EXTRA_PER_GAP = 2
HYPHEN_PENALTY = 40.0
SHORT_LAST_ROW = 12


def width_of(text):
    for marker, width in MARKER_WIDTH.items():
        text = text.replace(marker, "x" * width)
    return len(text)


def break_points(word):
    """Offsets inside the word after which the row may end, and whether a
    hyphen must be added there (no hyphen is added after an existing one)."""
    if "//" in word:
        head, tail = word.split("//")
        return head + tail, [(len(head), True)]
    if "|" in word:
        points, offset = [], 0
        for part in word.split("|")[:-1]:
            offset += len(part)
            points.append((offset, True))
        return word.replace("|", ""), points
    if word.startswith("{") or "~" in word:
        return word, []
    points = []
    for match in re.finditer("-", word):
        if 0 < match.start() < len(word) - 1:
            points.append((match.end(), False))
    if _HYPHENATOR is None:
        return word, points
    for core_match in re.finditer(r"[^\W\d_]{6,}", word):
        core = core_match.group()
        if core_match.end() < len(word) and word[core_match.end()] == "'":
            continue
        for position in _HYPHENATOR.positions(core):
            if _LANGUAGE == "es" and core[position - 1] in VOWELS and core[position] in VOWELS:
                continue  # Spanish keeps vowels that meet on one row
            points.append((core_match.start() + position, True))
    return word, sorted(points)


class Layout:
    def __init__(self, text, width):
        self.width = width
        self.words, self.breaks, self.forced = [], [], set()
        for raw in text.split():
            if raw == "//":
                self.forced.add(self.breaks[-1])
                continue
            index = len(self.words)
            word, points = break_points(raw)
            self.words.append(word)
            for offset, adds_hyphen in points:
                self.breaks.append((index, offset, adds_hyphen))
                if "//" in raw:
                    self.forced.add(self.breaks[-1])
            self.breaks.append((index, len(word), False))
        self.breaks.sort()

    def row_words(self, start, end):
        """The pieces of the row from after break `start` up to break `end`."""
        if start is None:
            word_index, offset = 0, 0
        else:
            word_index, offset = start[0], start[1]
            if offset == len(self.words[word_index]):
                word_index, offset = word_index + 1, 0
        pieces = []
        while word_index < end[0]:
            pieces.append(self.words[word_index][offset:])
            word_index, offset = word_index + 1, 0
        piece = self.words[end[0]][offset:end[1]]
        if end[2]:
            piece += "-"
        pieces.append(piece)
        return pieces

    def row_cost(self, pieces, last):
        length = sum(width_of(p) for p in pieces) + len(pieces) - 1
        if last:
            if length >= self.width:
                return None
            return 1000.0 if length < SHORT_LAST_ROW else 0.0
        extra, gaps = self.width - length, len(pieces) - 1
        if extra < 0 or (gaps == 0 and extra > 0) or extra > MAX_EXTRA_PER_GAP * gaps:
            return None
        ratio = extra / gaps if gaps else 0.0
        cost = 100.0 * ratio * ratio
        if pieces[-1].endswith("-"):
            cost += HYPHEN_PENALTY
        return cost

    def solve(self, rows):
        final = self.breaks[-1]
        # best[r][b]: least cost of r rows ending at break b.
        best = [{None: (0.0, None)}]
        for row in range(1, rows + 1):
            last = row == rows
            layer = {}
            for start, (cost_so_far, _) in best[row - 1].items():
                start_pos = -1 if start is None else self.breaks.index(start)
                for end in self.breaks[start_pos + 1:]:
                    pieces = self.row_words(start, end)
                    if width_of(" ".join(pieces)) > self.width:
                        break
                    cost = self.row_cost(pieces, last) if end == final or not last else None
                    if cost is not None:
                        if start is not None and start[2] and end[2]:
                            cost += HYPHEN_PENALTY
                        total = cost_so_far + cost
                        if end not in layer or total < layer[end][0]:
                            layer[end] = (total, start)
                    if end in self.forced:
                        break  # no row reaches past a forced end
            best.append(layer)
        if final not in best[rows]:
            return None
        ends, end = [], final
        for row in range(rows, 0, -1):
            ends.append(end)
            end = best[row][end][1]
        ends.reverse()
        result, start = [], None
        for index, end in enumerate(ends):
            pieces = self.row_words(start, end)
            last = index == len(ends) - 1
            row = " ".join(pieces) if last else spread(pieces, self.width)
            result.append(row.replace("~", " "))
            start = end
        return result


def spread(pieces, width):
    """Joins the pieces with gaps widened to fill the width exactly: every gap
    by the same amount, and the remainder spread evenly over the row, after
    clause ends first.  The gap before {he} is widened last, since that marker
    brings a space of its own in one of its forms."""
    gaps = len(pieces) - 1
    extra = width - (sum(width_of(p) for p in pieces) + gaps)
    if gaps == 0:
        return pieces[0]
    widths = [1 + extra // gaps] * gaps
    remainder = extra % gaps
    chosen = [g for g in range(gaps) if pieces[g][-1] in ".,;:!?"][:remainder]
    free = [g for g in range(gaps) if g not in chosen and pieces[g + 1] != "{he}"]
    wanted = remainder - len(chosen)
    if wanted > len(free):
        free += [g for g in range(gaps) if pieces[g + 1] == "{he}"]
    if wanted:
        step = len(free) / wanted
        chosen += [free[int((i + 0.5) * step)] for i in range(wanted)]
    for gap in chosen:
        widths[gap] += 1
    text = pieces[0]
    for gap, piece in enumerate(pieces[1:]):
        text += " " * widths[gap] + piece
    return text


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--rows", type=int, required=True)
    parser.add_argument("--width", type=int, default=61)
    parser.add_argument("--language", choices=sorted(HYPHENATION), default="en")
    args = parser.parse_args()
    global _HYPHENATOR, _LANGUAGE
    _LANGUAGE = args.language
    if pyphen is not None:
        lang, left, right = HYPHENATION[args.language]
        _HYPHENATOR = pyphen.Pyphen(lang=lang, left=left, right=right)
    sys.stdin.reconfigure(encoding="utf-8")
    sys.stdout.reconfigure(encoding="utf-8")
    text = sys.stdin.read()
    rows = Layout(text, args.width).solve(args.rows)
    if rows is None:
        fitting = [n for n in range(1, 40) if Layout(text, args.width).solve(n)]
        sys.exit(f"the text does not fit {args.rows} rows of {args.width}; it fits {fitting}")
    for row in rows:
        print(row)


if __name__ == "__main__":
    main()
