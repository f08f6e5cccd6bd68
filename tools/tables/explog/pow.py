"""The reciprocals, logarithms and roots of two of pow and powr."""

from mpmath import ln, log, mpf

from toolkit import DOUBLE, FLOAT, Output, pow2, split, to_bits, to_grid, word

FOLDER = "src/explog/power"
NAMESPACE = "vorn::explog"
ROWS = "explog/power/reduction.h"

LOG2_E = to_grid(1 / ln(2), -22, "zero")


def check(table, known):
    """Compares the leading fields of rows with their known encodings, or with None for any."""
    for i, encodings in known.items():
        for value, encoding in zip(flat(table[i]), flat(encodings)):
            found = DOUBLE.encode(value)
            assert encoding in (None, found), f"row {i}: {found:#x}, not {encoding:#x}"


def flat(row):
    return [x for part in row for x in flat(part)] if isinstance(row, (list, tuple)) else [row]


def on_grid(exponent, direction="nearest"):
    return lambda x: to_grid(x, exponent, direction)


def with_bits(count, direction="nearest"):
    return lambda x: to_bits(x, count, direction)


def roots_of_two(count):
    return [2 ** (mpf(j) / count) for j in range(count)]


def first_stage(steps, shorten, parts, numerator=1):
    """Rows for significands.  From 1.5 on they serve half the significand: see nearest_exponent."""
    rows = []
    for i in range(steps + 1):
        r = shorten(numerator / (1 + mpf(i) / steps))
        rows.append((r, split(log(numerator / r, 2) - (2 * i >= steps), *parts)))
    return rows


def later_stage(steps, place, first_below, shorten, parts, numerator=1):
    """Rows for values near 1, in steps of 2^place above it and of half that below."""
    rows = []
    for i in range(steps + 1):
        centre = 1 + i * pow2(place) if i < first_below else 1 - (steps - i) * pow2(place - 1)
        r = shorten(numerator / centre)
        rows.append((r, split(log(numerator / r, 2), *parts)))
    return rows


def write_stages(out, name, stages, number_format=DOUBLE):
    element = "Reciprocal<float>" if number_format is FLOAT else "Reciprocal<double>"
    docs = "For the significand.", "For its product with r.", "For the next; r carries log2 e."
    for number, (rows, doc) in enumerate(zip(stages, docs), 1):
        out.table(f"{element} {name}_stage{number}", rows, doc, number_format)


# pow


def toward_one(x):
    return to_grid(x, -15, "up" if x < 1 else "down")


summable = on_grid(-42, "zero")  # any exponent can be added exactly
cut = summable, with_bits(53, "zero")
stages = [
    first_stage(128, on_grid(-15), cut),
    later_stage(128, -13, 64, toward_one, cut),
    later_stage(256, -20, 128, on_grid(-22), cut, LOG2_E),
]
check(
    stages[0],
    {
        1: (0x3FEFC08000000000, 0x3F86FDF461D20000, 0x3D3C9EFC46D9F6F7),
        64: (0x3FE5554000000000, 0xBFDA8F9D1C354000, 0xBD4604F54F4F9853),
        128: (0x3FE0000000000000, 0, 0),
    },
)
check(
    stages[1],
    {
        1: (0x3FEFFF4000000000, 0x3F2150297C800000, 0x3D210909F6306155),
        63: 0x3FEFC18000000000,
        64: (0x3FF0100000000000, 0xBF7709C46D780000, 0xBD4563BA56CDE924),
    },
)
check(
    stages[2],
    {
        1: (0x3FF71545C0000000, 0x3EB80000C0000000, 0x3D4722F0009BE959),
        127: 0x3FF7149000000000,
        128: (0x3FF715A380000000, 0xBF170FD210000000, 0xBD24CAA429329AEE),
        256: (0x3FF7154740000000, 0, 0),
    },
)

with Output(f"{FOLDER}/pow_tables.h", NAMESPACE, [ROWS]) as out:
    write_stages(out, "pow", stages)

grid = [mpf(740 + i) / 1024 if i < 284 else mpf(228 + i) / 512 for i in range(513)]
grid_logarithms = [split(log(grid[-1] / r, 2), on_grid(-24), DOUBLE) for r in grid]
check(
    grid_logarithms,
    {
        0: (0x3FF0000000000000, 0),
        1: (0x3FEFF00A20000000, 0x3E5B185696621F95),
        284: (0x3FE10113C0000000, 0xBE5D586E2B09C645),
    },
)

by_256ths = [split(x, DOUBLE, DOUBLE) for x in roots_of_two(256)]
by_256ths[0][1] = pow2(-72)
check(
    by_256ths,
    {1: (0x3FF00B1AFA5ABCBF, 0xBC84F6B2A7609F71), 128: (0x3FF6A09E667F3BCD, 0xBC9BDD3413B26456)},
)

with Output(f"{FOLDER}/pow_e7_tables.h", NAMESPACE, ["fp/pair.h"]) as out:
    out.table(
        "fp::Pair<double> pow_log2_grid",
        grid_logarithms,
        """log2(k/r), for k = 185/128 and each r from k/2 to k that has 9 fraction bits. hi is a
        multiple of 2^-24.""",
        align=16,
    )
    out.table(
        "fp::Pair<double> pow_256th_roots",
        by_256ths,
        "2^(j/256). Row 0 has a tiny tail, so that every result is inexact.",
        align=16,
    )

short = [to_grid(1 / (1 + mpf(j) / 128), -8) for j in range(127)] + [mpf(1) / 2]
fused_rows = [(r, split(-log(r, 2), on_grid(-40), DOUBLE)) for r in short]
check(
    fused_rows,
    {
        1: (0x3FEFC00000000000, 0x3F872C7BA2100000, 0xBD319B14945CF6BA),
        64: (0x3FE5600000000000, 0x3FE2A0F3C3408000, 0xBD5F48E1A4725559),
    },
)

by_128ths = [(DOUBLE(x), DOUBLE(x / DOUBLE(x) - 1)) for x in roots_of_two(128)]
check(
    by_128ths,
    {1: (0x3FF0163DA9FB3335, 0x3C9B3B4F1A88BF6E), 64: (0x3FF6A09E667F3BCD, 0xBC93B3EFBF5E2228)},
)

with Output(f"{FOLDER}/pow_l9_tables.h", NAMESPACE, ["explog/exp/exp_tables.h", ROWS]) as out:
    out.table(
        "Reciprocal<double> pow_short_reciprocals",
        fused_rows,
        "r is 1/(1 + j/128) rounded to 8 bits, and 1/2 in the last row.",
    )
    out.table(
        "ExpStep<double> pow_128th_roots",
        [(word(DOUBLE.encode(head) % 2**52), excess) for head, excess in by_128ths],
        "2^(j/128), whose head is rounded to nearest.",
        align=16,
    )

# powf

centres = [1 + mpf(k) / 64 for k in range(65)]
slopes = [(DOUBLE(1 / (c * ln(2))), to_grid(log(c, 2) - (c >= 1.5), -44)) for c in centres]
check(
    slopes,
    {
        1: (0x3FF6BA5DED75AC4D, 0x3F96E79685C2C000),
        32: (0x3FEEC709DC3A03FD, 0xBFDA8FF971810C00),
        64: (0x3FE71547652B82FE, 0),
    },
)

unbiasing = [DOUBLE(-119 - log(128 + i, 2)) for i in range(129)]
check(unbiasing, {1: 0xC05F80B7F285B778, 64: 0xC05FA570068E7EF6, 127: 0xC05FBFA37C98FE56})

with Output(f"{FOLDER}/powf_tables.h", NAMESPACE) as out:
    out.code("""
        // The logarithm to base 2 at a point, and its derivative there.
        struct Log2Tangent {
          double slope;
          double value;
        };""")
    out.table(
        "Log2Tangent powf_tangents",
        slopes,
        "At 1 + k/64. The value is a multiple of 2^-44, and is lowered by 1 from k = 32 on.",
        align=16,
    )
    out.table("double powf_log2_grid", unbiasing, "-log2 r - 127, for r = (128 + i)/256.")

# powr

fine = first_stage(1024, with_bits(23), (with_bits(21, "zero"), DOUBLE), LOG2_E)
check(
    fine,
    {
        1: (0x3FF70F8340000000, 0x3F5712E100000000, DOUBLE.encode(mpf(8.995622848800516e-10))),
        512: (None, 0xBFDA8FF900000000, DOUBLE.encode(mpf(-1.6531354679441252e-07))),
    },
)

# The three reciprocals have 53 bits between them, so their product is exact.
stages = [
    first_stage(32, with_bits(15), (summable, DOUBLE)),
    later_stage(32, -9, 15, with_bits(15), (lambda x: to_bits(summable(x), 37, "zero"), DOUBLE)),
    later_stage(128, -15, 61, with_bits(23), (summable, DOUBLE), LOG2_E),
]
check(stages[0], {1: 0x3FEF07C000000000, 16: 0x3FE5554000000000})
check(stages[1], {1: 0x3FEFF00000000000, 16: 0x3FF0410000000000})
check(stages[2], {1: 0x3FF7151900000000, 64: 0x3FF71B0E00000000})

with Output(f"{FOLDER}/powr_tables.h", NAMESPACE, [ROWS]) as out:
    out.table("Reciprocal<double> powr_single_stage", fine, "r carries log2 e. hi has 21 bits.")
    write_stages(out, "powr", stages)

# powrf

natural = [DOUBLE(-ln(mpf(r) / (1024 if r > 724 else 512))) for r in range(512, 1025)]
check(natural, {1: 0xBF5FF802A9AB10E6, 212: 0xBFD62C82F2B9C795, 213: 0x3FD61965CDB02C1F})

lowering = DOUBLE.decode(0x3FEFFFFFFC27DD9E)
lowered_roots = [DOUBLE(lowering * x) for x in roots_of_two(2048)]
assert lowered_roots[1] == mpf(1.000338500889739)

# Here they have 24.
cut = on_grid(-16, "zero"), FLOAT
stages = [
    first_stage(8, with_bits(7), cut),
    later_stage(8, -5, 3, with_bits(7), cut),
    later_stage(16, -8, 5, with_bits(10), cut, mpf(369) / 256),
]
assert [128 * r for r, _ in stages[0]] == [128, 114, 102, 93, 85, 79, 73, 68, 64]
assert [64 * r for r, _ in stages[1]] == [64, 62, 60, 69, 68, 67, 66, 65, 64]
assert [512 * stages[2][i][0] for i in (0, 1, 5, 16)] == [738, 735, 754, 738]

float_roots = [split(x, with_bits(24, "up"), FLOAT) for x in roots_of_two(128)]
assert float_roots[1] == [mpf(1.005429983139038), mpf(-8.202623291708733e-08)]

with Output(f"{FOLDER}/powrf_tables.h", NAMESPACE, [ROWS]) as out:
    out.table(
        "double powrf_ln_grid",
        natural,
        "Row r - 512 is -ln(r/512) up to r = 724, and -ln(r/1024) from there to 1024.",
    )
    out.table(
        "double powrf_2048th_roots",
        lowered_roots,
        "2^(i/2048), lowered by 2^-27 so that a line from it runs closest to the next step.",
    )
    write_stages(out, "powrf", stages, FLOAT)
    out.table("fp::Pair<float> powrf_128th_roots", float_roots, "2^(j/128), hi rounded up.", FLOAT)
