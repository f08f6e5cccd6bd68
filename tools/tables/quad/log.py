"""The reduction factors of the binary128 logarithms, and the logarithms of those factors."""

import mpmath
from mpmath import mpf

from toolkit import EXTENDED, FLOAT, Output, pow2, split, to_grid, word

# Where the intervals of the first two levels begin, and the middles of those of the third.
coarse = [1 + i * pow2(-6) for i in range(64)]
medium = [1 + i * pow2(-12) for i in range(64)]
fine = [1 + (i + mpf(0.5)) * pow2(-19) for i in (*range(128), 127)]

factors = [to_grid(1 / y, -21, "up") for y in coarse + medium]
factors += [to_grid(1 / y, -20, "down") for y in fine]
assert factors[1] == 2064889 * pow2(-21)
assert factors[128:256] == [1 - (2 * i + 1) * pow2(-20) for i in range(128)]

reciprocals = [int(mpmath.ceil(pow2(32) / y)) % 2**32 for y in coarse + medium]

# Each integer step leaves the leading bits at 1 or more, and short of the next level's end.
for starts, row, width in (coarse, 0, 2**25), (medium, 64, 2**19):
    for i, start in enumerate(starts):
        first, reciprocal = int(start * 2**31), reciprocals[row + i] or 2**32
        assert first * reciprocal >> 32 >= 2**31
        assert (first + width - 1) * reciprocal >> 32 < 2**31 + width


def logarithms(base):
    folded = [2 * factor for factor in factors[:64]]
    rows = factors[:64] + folded + factors[64:]
    return [split(-mpmath.log(factor, base), 64, 64) for factor in rows]


natural, binary, decimal = logarithms(mpmath.e), logarithms(2), logarithms(10)
assert binary[64] == [-1, 0]
for rows, encodings in (
    (natural, [0xBFFE_B17217F7D1CF79AC, 0x3FBC_D871319FF0342543]),
    (decimal, [0xBFFD_9A209A84FBCFF799, 0x3FBC_E0ED4CA7E906DD10]),
):
    assert [EXTENDED.encode(part) for part in rows[64]] == encodings

# The powers reduce in a single step, by __libm128_rcpq_table_256f.
seeds = [to_grid(1 / (1 + (i + mpf(0.5)) / 256), -11) for i in range(256)]
seeds += [2 * seed for seed in seeds[224:]]
triples = [split(-mpmath.log(seed), 64, 64, 64) for seed in seeds]

with Output("src/quad/explog/log/log_tables.cpp", includes=["quad/explog/log/tables.h"]) as out:
    out.table("float __libm128_logq_g_table", factors + [mpf(0)] * 7, "", FLOAT, align=16)
    out.table(
        "std::uint32_t __libm128_logq_z_table", [word(z, 32) for z in reciprocals], "", align=16
    )
    for name, rows in ("hlnz", natural), ("hl2z", binary), ("hlgz", decimal):
        out.table(f"vorn::libm_k80_pair __libm128_logq_{name}_table", rows, "", EXTENDED, align=32)
    out.constant(
        "vorn::quad::SeedLogarithms __libm128_logq_table_256x",
        [[triple[:2] for triple in triples], [triple[2] for triple in triples]],
        "",
        EXTENDED,
    )
