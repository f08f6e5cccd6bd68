"""The powers of two of the binary128 exponentials, and the exact powers of ten."""

from mpmath import mpf

from toolkit import EXTENDED, QUAD, Output, split

FOLDER = "src/quad/explog/exp"


def powers(denominator, reach):
    """2^(k/denominator) for |k| <= reach."""
    return [2 ** (mpf(k) / denominator) for k in range(-reach, reach + 1)]


def pairs(values):
    return [split(value, EXTENDED, EXTENDED) for value in values]


def encodings(pair):
    return [EXTENDED.encode(part) for part in pair]


two_levels = powers(128, 64) + powers(16384, 64)
steps = pairs(two_levels)
steps_less_one = pairs(power - 1 for power in two_levels)
single_level = pairs(power - 1 for power in powers(256, 128))

assert encodings(steps[0]) == [0x3FFE_B504F333F9DE6484, 0x3FBD_B2FB1366EA957D3E]
assert encodings(steps[65]) == [0x3FFF_80B1ED4FD999AB6C, 0x3FBD_94CD5C66DB9BF480]
assert encodings(steps_less_one[0]) == [0xBFFD_95F619980C4336F7, 0xBFBC_9A09D9322AD50584]
assert steps[64] == steps[129 + 64] == [1, 0]
assert steps_less_one[64] == steps_less_one[129 + 64] == single_level[128] == [0, 0]

with Output(f"{FOLDER}/exp_tables.cpp", includes=["quad/explog/exp/tables.h"]) as out:
    for name, rows in {
        "tz_table": steps,
        "tm1z_table": steps_less_one,
        "table_256m1x": single_level,
    }.items():
        out.table(f"vorn::libm_k80_pair __libm128_expq_{name}", rows, "", EXTENDED, align=32)

assert 5**48 < 2**QUAD.digits < 5**49

with Output(f"{FOLDER}/exp10q_tables.h", "vorn::quad", ["fp/bits.h"]) as out:
    out.table(
        "Quad exact_powers_of_ten",
        [mpf(10) ** n for n in range(1, 49)],
        "Entry n - 1 is 10^n, as far as binary128 holds it exactly.",
        QUAD,
    )
