#!/usr/bin/env python3
"""Checks the three exercise texts before they are packed into tyv_Mirvel.dat.

Each text is read the way the module's loader reads it after the build has converted it to
Windows-1250 with CR LF line ends, so a line that the loader would drop or misread is caught
here. It also checks that pictures/scenes.txt has a line for every picture name that is not a
colour, and none for anything else (the build checks the emoji themselves). Usage: check-texts.py [MATERIAL_DIR] (default: the folder of this script). Prints a summary
and exits with 1 when any rule is broken.
"""

import re
import sys
from pathlib import Path

# The 32 letters of the on-screen keyboard: a verb made of anything else cannot be typed.
ALPHABET = set("abcdefghijklłmnoprstuwyząćęńóśźż")
MAX_VERB_LETTERS = 16
MAX_LINE_CHARS = 998  # Before the line feed; the carriage return counts.
MAX_PICTURE_CHARS = 40
MAX_AFTER_BLANKS = 8  # A longer one-sentence item does not fit its row.
# Items per level: enough answers for each level decision, and levels of a like size.
MIN_ITEMS_PER_LEVEL = 8
MAX_ITEMS_PER_LEVEL = 12
PICTURE_NAME = re.compile(r"^[a-z0-9_]+$")
ITEM_NUMBER = re.compile(r"^[0-9]+\.$")

# Picture names that make the picture box show a plain colour instead of a picture.
COLOUR_NAMES = {
    "zielony", "czarny", "czerwony", "biały", "żółty",
    "szary", "popielaty", "brązowy", "pomarańczowy",
}

TEXTS = [
    # (group, file name, levels, fewest tokens of a content line)
    (0, "tyv_MirvelWyrazenia.txt", 12, 2),
    (1, "tyv_MirvelCzasownikWZdaniu.txt", 10, 3),
    (2, "tyv_MirvelGrupyZdan.txt", 11, 1),
]


def trim(s):
    """Removes leading and trailing characters 0 to 32, as the module's Trim does."""
    return trim_right(trim_left(s))


def trim_left(s):
    i = 0
    while i < len(s) and ord(s[i]) <= 32:
        i += 1
    return s[i:]


def trim_right(s):
    i = len(s)
    while i > 0 and ord(s[i - 1]) <= 32:
        i -= 1
    return s[:i]


class Prepared:
    """A content line as the loader prepares it, with its 1-based Pos and Sub."""

    def __init__(self, tokens):
        s = "".join(t.replace("\r", "", 1) + " " for t in tokens).replace("\t", " ")
        chars = list(s)
        for i, c in enumerate(chars):
            if c == " ":
                break
            chars[i] = " "
            if c in ".,":
                break
        self.s = trim_left("".join(chars))

    def pos(self, t):
        return self.s.find(t) + 1

    def sub(self, start, n):
        start = max(start, 1)
        if n <= 0 or start > len(self.s):
            return ""
        return self.s[start - 1:start - 1 + n]

    def between(self, left, right):
        return self.sub(self.pos(left) + 1, self.pos(right) - self.pos(left) - 1)


class Item:
    """The fields that decide whether two items are equal, and what the checks need."""

    def __init__(self, group, level, number, line_no):
        self.group = group
        self.level = level
        self.number = number
        self.line_no = line_no
        self.words = []
        self.picture = ""
        self.back_descr = ""
        self.init_descr = ""
        self.question = ""
        self.sec_question = ""
        self.bezokolicznik = ""

    def compared(self):
        return (self.picture, self.back_descr, self.init_descr, self.question,
                self.sec_question, self.bezokolicznik)

    def equals(self, other):
        """x == y: y's words are a prefix of x's, all other compared fields match."""
        if len(self.words) < len(other.words):
            return False
        return (self.words[:len(other.words)] == other.words
                and self.compared() == other.compared())

    def where(self):
        return f"POZIOM {self.level}, item {self.number}"


class Checker:
    def __init__(self):
        self.errors = []

    def error(self, name, line_no, text):
        self.errors.append(f"{name}:{line_no}: {text}")

    def check_verb(self, name, line_no, verb):
        if not verb:
            self.error(name, line_no, "empty verb")
            return
        bad = sorted(set(c for c in verb if c not in ALPHABET))
        if bad:
            self.error(name, line_no, f"verb '{verb}' has characters outside the 32 letters: "
                       + " ".join(repr(c) for c in bad))
        if len(verb) > MAX_VERB_LETTERS:
            self.error(name, line_no, f"verb '{verb}' has {len(verb)} letters, "
                       f"more than {MAX_VERB_LETTERS}")

    def check_brackets(self, name, line_no, p, wanted):
        """wanted: the markers the line must hold once each, in this order."""
        for mark in "<>[]":
            count = p.s.count(mark)
            if mark in wanted and count != 1:
                self.error(name, line_no, f"'{mark}' must appear once, found {count}")
            if mark not in wanted and count:
                self.error(name, line_no, f"unexpected '{mark}'")
        positions = [p.pos(m) for m in wanted]
        if all(positions) and positions != sorted(positions):
            self.error(name, line_no, "markers out of order, expected " + " ".join(wanted))

    def check_sentence_start(self, name, line_no, before):
        if not trim(before):
            self.error(name, line_no, "the sentence begins with the verb")

    def read_lines(self, name, path):
        raw = path.read_bytes()
        try:
            text = raw.decode("utf-8")
        except UnicodeDecodeError as e:
            self.error(name, 0, f"not UTF-8: {e}")
            return []
        if "\r" in text:
            self.error(name, 0, "carriage return in the source: write LF line ends only")
        if "\t" in text:
            self.error(name, 0, "TAB in the source: separate words by blanks")
        lines = text.replace("\r", "").split("\n")
        if lines and lines[-1] == "":
            lines.pop()
        for no, line in enumerate(lines, 1):
            try:
                size = len(line.encode("cp1250")) + 1  # The build adds a CR.
            except UnicodeEncodeError as e:
                self.error(name, no, f"not encodable in Windows-1250: {e}")
                continue
            if size > MAX_LINE_CHARS:
                self.error(name, no, f"line of {size} characters, more than {MAX_LINE_CHARS}")
        # The loader sees the lines as the build writes them: with a CR before the LF.
        return [line + "\r" for line in lines]

    def load(self, group, name, path, min_tokens):
        """Returns the levels of the text, each a list of items."""
        levels = []
        block_line = 0  # Group 2: the place of the line in its block of four.
        block_number = None
        slots = [("", "")] * 3
        expected_number = 1
        marker_number = 0
        for line_no, line in enumerate(self.read_lines(name, path), 1):
            tokens = [t for t in line.split(" ") if t]
            if not tokens:
                continue
            if "POZIOM" in tokens:
                if block_line:
                    self.error(name, line_no, "level marker inside a block of four lines")
                clean = [t.replace("\r", "", 1) for t in tokens]
                if clean != ["POZIOM", str(marker_number + 1)]:
                    self.error(name, line_no,
                               f"level marker must read 'POZIOM {marker_number + 1}'")
                # Counting on from the number written keeps one slip from flagging every
                # later marker.
                marker_number = int(clean[-1]) if clean[-1].isdigit() else marker_number + 1
                levels.append([])
                expected_number = 1
                continue
            if "POZIOM" in (t.replace("\r", "", 1) for t in tokens):
                self.error(name, line_no, "'POZIOM' at the end of the line is no level marker")
            first = tokens[0].replace("\r", "", 1)
            if not first:
                continue
            if len(tokens) < min_tokens:
                self.error(name, line_no, f"fewer than {min_tokens} tokens: the loader skips it")
                continue
            if not levels:
                self.error(name, line_no, "content before the first level marker")
                levels.append([])
            if not ITEM_NUMBER.match(first):
                self.error(name, line_no, "line must begin with an item number like '12.'")
                number = None
            else:
                number = int(first[:-1])
                if group == 2 and block_line:
                    if number != block_number:
                        self.error(name, line_no, f"item number {number} inside block "
                                   f"{block_number}")
                elif number != expected_number:
                    self.error(name, line_no, f"item number {number}, expected {expected_number}")
            if group != 2 or block_line == 0:
                block_number = number
                expected_number = (number or expected_number) + 1
            p = Prepared(tokens)
            level = len(levels)
            if group == 0:
                self.check_brackets(name, line_no, p, "[]")
                verb = p.sub(1, p.pos(" ") - 1) or "?"
                phrase = trim(p.sub(p.pos(" "), p.pos("[") - p.pos(" ")))
                item = Item(0, level, number, line_no)
                item.words = [verb]
                item.question = item.sec_question = "co robi?"
                item.picture = trim(verb + "_" + phrase).replace(" ", "_")
                item.back_descr = trim_right(" " + phrase)
                item.bezokolicznik = trim(" " + p.between("[", "]"))
                if trim(p.sub(p.pos("]") + 1, len(p.s))):
                    self.error(name, line_no, "text after ']'")
                self.check_verb(name, line_no, verb)
                if not phrase:
                    self.error(name, line_no, "no phrase after the verb")
            elif group == 1:
                self.check_brackets(name, line_no, p, "<>[]")
                before = p.sub(1, p.pos("<") - 1)
                verb = p.between("<", ">") or "?"
                after = trim(p.sub(p.pos(">") + 1, p.pos("[") - p.pos(">") - 1))
                item = Item(1, level, number, line_no)
                item.words = [verb]
                item.sec_question = "co robi?"
                item.init_descr = before
                item.back_descr = trim_right(" " + after)
                item.bezokolicznik = trim(" " + p.between("[", "]"))
                item.picture = trim(p.sub(p.pos("]") + 1, len(p.s))).replace(" ", "_")
                self.check_verb(name, line_no, verb)
                self.check_sentence_start(name, line_no, before)
                if after.count(" ") > MAX_AFTER_BLANKS:
                    self.error(name, line_no, f"{after.count(' ')} blanks after the verb, "
                               f"more than {MAX_AFTER_BLANKS}")
            else:
                k = block_line
                block_line = (block_line + 1) % 4
                if k < 3:
                    self.check_brackets(name, line_no, p, "<>")
                    before = p.sub(1, p.pos("<") - 1)
                    verb = p.between("<", ">")
                    slots[k] = (verb, trim(p.sub(p.pos(">") + 1, len(p.s))))
                    self.check_verb(name, line_no, verb)
                    self.check_sentence_start(name, line_no, before)
                    continue
                self.check_brackets(name, line_no, p, "[]")
                picture = trim(p.sub(p.pos("]") + 1, len(p.s)))
                if not picture:
                    self.error(name, line_no, "closing line without a picture name")
                item = Item(2, level, number, line_no)
                item.words = [verb for verb, _ in slots if verb]
                item.picture = picture.replace(" ", "_")
                item.bezokolicznik = trim(" " + p.between("[", "]"))
            if not item.bezokolicznik:
                self.error(name, line_no, "empty infinitive in '[ ]'")
            if group != 0 and item.picture not in COLOUR_NAMES \
                    and not PICTURE_NAME.match(item.picture):
                self.error(name, line_no, f"picture name '{item.picture}' must be lower-case "
                           "ASCII letters, digits and '_'")
            if len(item.picture) > MAX_PICTURE_CHARS:
                self.error(name, line_no, f"picture name '{item.picture}' is longer than "
                           f"{MAX_PICTURE_CHARS} characters")
            levels[-1].append(item)
        if block_line:
            self.error(name, 0, "the text ends inside a block of four lines")
        return levels

    def check_text(self, group, name, path, wanted_levels, min_tokens):
        levels = self.load(group, name, path, min_tokens)
        if len(levels) != wanted_levels:
            self.error(name, 0, f"{len(levels)} levels, expected {wanted_levels}")
        seen = {}
        for number, items in enumerate(levels, 1):
            if not MIN_ITEMS_PER_LEVEL <= len(items) <= MAX_ITEMS_PER_LEVEL:
                self.error(name, 0, f"POZIOM {number} has {len(items)} items, not "
                           f"{MIN_ITEMS_PER_LEVEL} to {MAX_ITEMS_PER_LEVEL}")
            for i, item in enumerate(items):
                # The task draws an item through the first equal item of its level.
                first = next(j for j, x in enumerate(items) if x.equals(item))
                if first != i:
                    self.error(name, item.line_no, f"{item.where()} equals item "
                               f"{items[first].number} of its level and is never shown")
                key = (tuple(item.words), item.picture, item.bezokolicznik)
                if key in seen:
                    self.error(name, item.line_no, f"{item.where()} repeats "
                               f"{seen[key].where()}")
                seen.setdefault(key, item)
        return levels


def main():
    material = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent
    checker = Checker()
    pictures = {}
    colour_items = []
    summary = []
    for group, name, wanted_levels, min_tokens in TEXTS:
        levels = checker.check_text(group, name, material / "texts" / name, wanted_levels,
                                    min_tokens)
        counts = [len(items) for items in levels]
        summary.append(f"group {group} {name}: {len(levels)} levels, {sum(counts)} items, "
                       f"per level {' '.join(map(str, counts))}")
        for items in levels:
            for item in items:
                where = f"{name}, {item.where()}"
                if item.picture in pictures:
                    checker.error(name, item.line_no, f"picture name '{item.picture}' is "
                                  f"already used by {pictures[item.picture]}")
                pictures.setdefault(item.picture, where)
                if item.picture in COLOUR_NAMES:
                    colour_items.append(f"{item.picture} ({where})")

    scenes = {}
    listing = material / "pictures" / "scenes.txt"
    for no, line in enumerate(listing.read_text(encoding="utf-8").split("\n"), 1):
        text = line.strip()
        if not text or text.startswith("#"):
            continue
        name = text.split(":", 1)[0].strip()
        if name in scenes:
            checker.error(listing.name, no, f"a second scene for '{name}'")
        scenes[name] = no
        if name in COLOUR_NAMES:
            checker.error(listing.name, no, f"'{name}' shows its colour and takes no scene")
        elif name not in pictures:
            checker.error(listing.name, no, f"'{name}' is no item's picture name")
    for picture, where in pictures.items():
        if picture not in COLOUR_NAMES and picture not in scenes:
            checker.error(listing.name, 0, f"the picture '{picture}' ({where}) has no scene")

    for line in summary:
        print(line)
    print("colour items:", ", ".join(colour_items) or "none")
    print(f"scenes: {len(scenes)}")
    for e in checker.errors:
        print("error:", e, file=sys.stderr)
    if checker.errors:
        print(f"{len(checker.errors)} errors", file=sys.stderr)
        return 1
    print("all texts pass")
    return 0


if __name__ == "__main__":
    sys.exit(main())
