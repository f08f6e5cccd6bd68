"""Prints the median of several runs of vorn_bench, in the layout of one.

    median.py RUN RUN RUN > docs/data/speed.txt

Every run times the same functions in the same order, so their lines pair off; each figure of a
line (a time, a ratio or a geometric mean) is replaced by the median of that figure over the runs,
with its place and decimals kept.
"""

import re
import statistics
import sys

FIGURE = re.compile(r"\s+-?\d+\.\d+")


def figures(line):
    return [(match.span(), match.group()) for match in FIGURE.finditer(line)]


def label(line):
    return FIGURE.sub("", line).rstrip()


def median_line(lines):
    if len({label(line) for line in lines}) != 1:
        sys.exit(f"median.py: the runs do not pair off: {lines}")
    first = lines[0]
    runs = [figures(line) for line in lines]
    if len({len(run) for run in runs}) != 1:
        sys.exit(f"median.py: the runs have different figures: {lines}")
    merged, end = [], 0
    for column, ((start, stop), text) in enumerate(runs[0]):
        decimals = len(text) - text.index(".") - 1
        value = statistics.median(float(run[column][1]) for run in runs)
        merged += [first[end:start], f"{value:.{decimals}f}".rjust(stop - start)]
        end = stop
    return "".join(merged) + first[end:]


def main(paths):
    runs = [open(path, encoding="utf-8").read().splitlines() for path in paths]
    if len({len(run) for run in runs}) != 1:
        sys.exit("median.py: the runs have different numbers of lines")
    for lines in zip(*runs):
        print(median_line(lines))


if __name__ == "__main__":
    main(sys.argv[1:])
