"""Writes docs/accuracy.md, speed.md, speed.svg and functions.md from the measurements in docs/data."""

import re
import statistics
import sys
from collections import defaultdict
from dataclasses import dataclass, field
from pathlib import Path

import matplotlib.pyplot as plt

ROOT = Path(__file__).resolve().parents[2]
DOCS = ROOT / "docs"
NOTICE = "<!-- Written by `make report`; do not edit. -->"

FORMATS = ["float", "double", "long double", "binary128"]

# A function belongs to the family whose header declares it.
FAMILIES = {
    "exp_log": "Exponentials and logarithms",
    "power": "Powers and roots",
    "hyperbolic": "Hyperbolic functions",
    "trig": "Trigonometric functions",
    "invtrig": "Inverse trigonometric functions",
    "quad_exp_log": "Binary128 exponentials, logarithms, powers and hyperbolic functions",
    "quad_trig": "Binary128 trigonometric functions and their inverses",
    "error_gamma": "Error and gamma functions",
    "bessel": "Bessel functions",
    "exact": "Exact operations",
    "quad": "Binary128 exact operations and special functions",
    "complex": "Complex functions",
    "fortran": "Fortran power helpers",
}
ELEMENTARY = list(FAMILIES)[:7]


@dataclass
class Function:
    name: str
    format: str
    measure: str  # "ulp", "scaled", "exact" or "unmeasured"
    family: str
    scale: str = ""  # what a scaled figure is measured against, in words
    errors: dict = field(default_factory=dict)  # form: (ulps, arguments)
    system_error: float = None
    swept: bool = False
    times: list = field(default_factory=list)  # ours, and the system's if it has the function

    @property
    def worst(self):
        return max(self.errors.values())

    @property
    def ratio(self):
        return self.times[1] / self.times[0] if len(self.times) == 2 else None


def declared_names():
    families = {}
    for family in FAMILIES:
        code = re.sub(r"(?s)/\*.*?\*/", "", (ROOT / f"include/vorn/{family}.h").read_text())
        families.update(dict.fromkeys(re.findall(r"\w+", code), family))
    return families


def lines_of(name, separator="\t"):
    return [line.split(separator) for line in (DOCS / "data" / name).read_text().splitlines()]


def read_measurements():
    families = declared_names()
    functions = {}
    # Older lines end with the arguments; newer ones name the scale after them.
    for name, number_format, measure, form, error, arguments, *scale in lines_of("search.tsv"):
        if name not in families:  # a kernel
            continue
        function = functions.setdefault(
            name, Function(name, number_format, measure, families[name], "".join(scale))
        )
        if form == "system":
            function.system_error = float(error)
        else:
            function.errors[form] = float(error), arguments
    for name, form, error, argument in lines_of("sweep.tsv"):
        function = functions[name]
        if function.measure == "ulp":
            function.errors[form] = max(function.errors[form], (float(error), argument))
            function.swept = True
    for name, *numbers in beside_system():
        if name in functions:
            functions[name].times = [float(number) for number in numbers[:2]]
    return sorted(functions.values(), key=lambda function: function.name)


def speed_sections():
    """The benchmark prints a table beside the system's libraries, then one beside gfortran."""
    system, _, gfortran = (DOCS / "data" / "speed.txt").read_text().partition("\n\n")
    return system.splitlines()[1:], gfortran.splitlines()[1:]


def beside_system():
    return [line.split() for line in speed_sections()[0] if not line.startswith("geometric mean")]


def beside_gfortran():
    rows = []
    for line in speed_sections()[1]:
        if not line.startswith("geometric mean"):
            label, *numbers = line.rsplit(None, 3)
            name, exponents = label.split(", n in ")
            rows.append([f"`{name}`", exponents, *numbers])
    return rows


def table(heading, rows):
    return "\n".join("| " + " | ".join(row) + " |" for row in [heading, ["---"] * len(heading), *rows])


def by_family(functions):
    for family, title in FAMILIES.items():
        members = [function for function in functions if function.family == family]
        if members:
            yield title, members


def write(name, *blocks):
    (DOCS / name).write_text("\n\n".join([NOTICE, *blocks]) + "\n")


# Accuracy -----------------------------------------------------------------------------------------


def ulps(error):
    if error is None:
        return ""
    return f"{error:.3f}" if error < 100 else f"{error:.2g}" if error < float("inf") else "wrong"


def variant_of(function, form):
    if form.startswith("__bwr_"):
        return "bwr"
    return form.removeprefix(f"__libm_{function.name}_") if form != function.name else ""


def errors_by_variant(function):
    variants = defaultdict(list)
    for form, (error, _) in function.errors.items():
        variants[ulps(error)].append(variant_of(function, form))
    if len(variants) == 1:
        return next(iter(variants))
    return ", ".join(f"{error} ({' '.join(names).strip()})" for error, names in variants.items())


def read_explanations():
    """large_errors.txt has paragraphs: function names, then the reason on the following lines."""
    explanations = {}
    for paragraph in (Path(__file__).parent / "large_errors.txt").read_text().split("\n\n"):
        if not paragraph.startswith("#"):
            names, *reason = paragraph.strip().splitlines()
            explanations.update(dict.fromkeys(names.split(), " ".join(map(str.strip, reason))))
    return explanations


# The marks of the scales, one for each in the order of their first use.
SCALE_MARKS = ["‡", "§", "¶", "‖", "‡‡", "§§", "¶¶", "‖‖"]


def scale_marks(functions):
    """Each distinct scale, by what it is measured against, and its mark."""
    scales = dict.fromkeys(f.scale for f in functions if f.measure == "scaled")
    if len(scales) > len(SCALE_MARKS):
        sys.exit(f"{len(scales)} scales, and marks for {len(SCALE_MARKS)}")
    return dict(zip(scales, SCALE_MARKS))


def scale_note(scale, mark):
    if not scale:  # measured before the scales had names
        return (
            f"{mark} In the last place of a larger magnitude, where the result is small against"
            " that: the modulus of a\ncomplex result, or the amplitude of an oscillation."
        )
    return f"{mark} In units of the last place of {scale}, wherever the result is smaller."


def accuracy_section(title, members, explanations, marks):
    rows, reasons = [], defaultdict(list)
    for f in members:
        if f.measure in ("ulp", "scaled"):
            marks_of_f = " †" * f.swept + (f" {marks[f.scale]}" if f.measure == "scaled" else "")
            worst = f"`{f.worst[1]}`"
            rows.append([f"`{f.name}`{marks_of_f}", errors_by_variant(f), worst, ulps(f.system_error)])
            if f.worst[0] >= 1:
                reasons[explanations[f.name]].append(f"`{f.name}`")
    exact = [f"`{f.name}`" for f in members if f.measure == "exact"]
    unmeasured = [f"`{f.name}`" for f in members if f.measure == "unmeasured"]

    yield f"## {title}"
    if rows:
        yield table(["Function", "libvorn", "Worst arguments", "System"], rows)
    if reasons:
        yield "\n".join(f"- {', '.join(names)}: {reason}" for reason, names in reasons.items())
    if exact:
        yield f"Exact or correctly rounded, in all four directions: {', '.join(exact)}."
    if unmeasured:
        yield f"Not measured, for want of a reference: {', '.join(unmeasured)}."


def write_accuracy(functions):
    explanations = read_explanations()
    marks = scale_marks(functions)
    unexplained = [f for f in functions if f.worst[0] >= 1 and f.name not in explanations]
    if unexplained:
        sys.exit("\n".join(f"{f.name}: {f.worst} is not explained" for f in unexplained))
    write(
        "accuracy.md",
        "# Accuracy",
        "The worst errors found against MPFR and MPC, rounding to nearest, in units of the last place"
        " of the\nresult unless a mark beside the name names another scale. Where the variants of a"
        " function differ,\neach has its figure. The system's libm or libquadmath was searched in the"
        " same way, over the same\nregions. Every error of an ulp or more is explained below its table.",
        "† The true worst error: `make sweep` has run all 2^32 arguments. The other figures come from"
        " random\nsamples and a climb from the worst of them, so they are lower bounds.",
        *(scale_note(scale, mark) for scale, mark in marks.items()),
        *(
            block
            for family in by_family(functions)
            for block in accuracy_section(*family, explanations, marks)
        ),
    )


# Speed --------------------------------------------------------------------------------------------


def mean_ratio(functions, number_format):
    ratios = [f.ratio for f in functions if f.ratio and f.format == number_format]
    return statistics.geometric_mean(ratios) if ratios else None


def means(label, functions):
    figures = (mean_ratio(functions, number_format) for number_format in FORMATS)
    return [label, *(f"{figure:.2f}" if figure else "" for figure in figures)]


def processor():
    return re.search(r"model name\s*: (.*)", Path("/proc/cpuinfo").read_text())[1]


def write_speed(functions):
    elementary = [f for f in functions if f.family in ELEMENTARY]
    summary = [means("**All elementary functions**", elementary)]
    summary += [means(title, members) for title, members in by_family(functions)]
    sections = []
    for title, members in by_family(functions):
        rows = [
            [f"`{f.name}`", *(f"{x:.2f}" for x in (*f.times, f.ratio) if x), *[""] * 2 * (not f.ratio)]
            for f in members
        ]
        sections += [f"## {title}", table(["Function", "libvorn, ns", "System, ns", "Ratio"], rows)]
    sections += [
        "## Fortran power helpers beside gfortran's `**`",
        "The same powers of double and double complex bases, with run-time exponents uniform in the"
        " range given,\ncompiled by gfortran at -O2 from `x**n`.",
        table(["Helper", "n", "libvorn, ns", "gfortran, ns", "Ratio"], beside_gfortran()),
    ]
    write(
        "speed.md",
        "# Speed",
        f"Throughput through the public names, measured on one core of an {processor()} beside the"
        " system's\nlibm and libquadmath, and the Fortran power helpers beside the code that gfortran"
        " compiles for `**`.\nA ratio is the other's time over libvorn's, so higher is better. The"
        " means are geometric, over the\nfunctions that both have. Each time is the median of three"
        " runs of the benchmark.",
        table(["", *FORMATS], [row for row in summary if any(row[1:])]),
        *sections,
    )


def draw_chart(functions):
    plt.rcParams.update({"svg.hashsalt": "vorn", "svg.fonttype": "none", "font.size": 10})
    figure, axes = plt.subplots(figsize=(8, 2.6), layout="constrained")
    elementary = [f for f in functions if f.family in ELEMENTARY and f.ratio]
    for row, number_format in enumerate(FORMATS):
        ratios = [f.ratio for f in elementary if f.format == number_format]
        spread = [row + 0.08 * (i % 5 - 2) for i in range(len(ratios))]
        axes.scatter(ratios, spread, s=14, color="#3b75af", alpha=0.6, linewidths=0)
        mean = mean_ratio(elementary, number_format)
        axes.plot([mean, mean], [row - 0.27, row + 0.27], color="#c0392b", linewidth=2)
        axes.text(mean, row - 0.31, f"{mean:.1f}×", color="#c0392b", ha="center", weight="bold")
    axes.axvline(1, color="gray", linewidth=0.8)
    axes.set_xscale("log", base=2)
    axes.xaxis.set_major_formatter("{x:g}×")
    axes.set_yticks(range(len(FORMATS)), FORMATS)
    axes.set_ylim(len(FORMATS) - 0.6, -0.7)
    axes.set_xlabel("Speed against the system's libraries: each elementary function, and the mean")
    axes.spines[["top", "right"]].set_visible(False)
    figure.savefig(DOCS / "speed.svg", metadata={"Date": None, "Creator": None})


# The list of functions ----------------------------------------------------------------------------


def write_functions(functions):
    sections = []
    for title, members in by_family(functions):
        names = {
            number_format: " ".join(f"`{f.name}`" for f in members if f.format == number_format)
            for number_format in [*FORMATS, "integer"]
        }
        header = f"vorn/{members[0].family}.h"
        sections += [f"## {title}", f"Declared and described in [{header}](../include/{header})."]
        sections.append(table(["Format", "Functions"], [row for row in names.items() if row[1]]))
    write(
        "functions.md",
        "# Functions",
        "Beside these there are the [predicates](../include/vorn/predicates.h), the"
        " [environment\nfunctions](../include/vorn/environment.h), and, in the headers below, the"
        " NaN constructors and the\nbinary16 conversions.",
        *sections,
    )


if __name__ == "__main__":
    measured = read_measurements()
    write_speed(measured)
    draw_chart(measured)
    write_functions(measured)
    write_accuracy(measured)
