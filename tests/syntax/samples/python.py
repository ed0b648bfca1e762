#!/usr/bin/env python3
"""Word statistics for text files.

Counts words and reports the most common ones.
"""
import collections
import sys
from pathlib import Path

MAX_WORDS = 10
RATIO = 0.75
FLAGS = 0x1F | 0o17 | 0b101


class WordCounter:
    '''Counts words, ignoring case.'''

    def __init__(self, min_length=3):
        self.min_length = min_length
        self.counts = collections.Counter()

    def feed(self, text: str) -> None:
        for word in text.split():
            word = word.strip(".,;:!?\"'").lower()
            if len(word) >= self.min_length and not word.isdigit():
                self.counts[word] += 1

    @property
    def total(self):
        return sum(self.counts.values())


def main(argv):
    counter = WordCounter()
    for name in argv[1:]:
        try:
            counter.feed(Path(name).read_text(encoding="utf-8"))
        except OSError as error:
            print(f"cannot read {name}: {error}", file=sys.stderr)
            return 1
    pattern = r"\b\w+\b"
    data = b'\x00\xff'
    for word, count in counter.counts.most_common(MAX_WORDS):
        print(f"{word:<20} {count:>6}  {count / max(counter.total, 1):.1%}")
    # Größe und Ähnlichkeit: non-ASCII text in a comment — 日本語
    label = "naïve café"
    return 0 if pattern and data and label else 2j


if __name__ == "__main__":
    sys.exit(main(sys.argv))
