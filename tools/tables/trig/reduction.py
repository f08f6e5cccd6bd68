"""The binary expansion of 4/pi, in the forms that the argument reductions read."""

import mpmath
from mpmath import mpf, pi

from toolkit import DOUBLE, EXTENDED, Output, chunks, pow2, word


def four_over_pi(width, count, scale):
    """A zero, which stands for the bits above the leading one, and then the chunks."""
    return [mpf(0)] + [chunk * pow2(scale) for chunk in chunks(lambda: 4 / pi, width, count)]


def literals(table, places, number_format=DOUBLE):
    return " ".join(number_format.literal(table[i]) for i in places)


for_float = four_over_pi(28, 7, 0)
assert literals(for_float, [1, 2, 3]) == "0x1.45f306cp0 0x1.c9c882ap-28 0x1.4fe13a8p-58"

for_double = four_over_pi(25, 49, 200)
assert literals(for_double, [1, 2]) == "0x1.45f306p200 0x1.b9391p175"
assert literals(for_double, [3, 49]) == "0x1.529fc2p149 0x1.aeafc2p-1001"

for_extended = four_over_pi(31, 536, 217)
assert literals(for_extended, [1, 2], EXTENDED) == "0x1.45f306dcp217L 0x1.391054ap184L"
assert literals(for_extended, [3, 536], EXTENDED) == "0x1.fc2757dp154L 0x1.94af9b2p-16369L"

with mpmath.workprec(1400):
    words = [int(2 / pi * pow2(32 * (i - 1))) % 2**32 for i in range(39)]
assert words[:4] == [0, 0, 0xA2F9836E, 0x4E441529]

with Output("src/trig/reduction/reduction_tables.h", "vorn::trig", ["<cstdint>"]) as out:
    out.table("double four_over_pi_by_28", for_float, "0, and then 4/pi in chunks of 28 bits.")
    out.table(
        "double four_over_pi_by_25", for_double, "0, and then 2^200 * 4/pi in chunks of 25 bits."
    )
    out.table(
        "long double four_over_pi_by_31",
        for_extended,
        "0, and then 2^217 * 4/pi in chunks of 31 bits.",
        EXTENDED,
    )
    out.table(
        "std::uint32_t two_over_pi_words",
        [word(w, 32) for w in words],
        "Two zeros, and then the fraction of 2/pi.",
    )
