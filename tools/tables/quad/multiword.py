"""The powers of two that the binary128 elementary functions share, and 4/pi for their reduction.

Their reciprocals are the logarithms' own: see explog/log_shared.py."""

import mpmath
from mpmath import mpf

from toolkit import EXTENDED, FLOAT, Output, pow2, word

powers = [mpf(0), *(pow2(k) for k in range(-126, 128)), "vorn::fp::infinity<float>"]

with Output("src/quad/support_tables.cpp", includes=["quad/support.h"]) as out:
    out.table("float __libm128_scaleq_table_256x", powers, "", FLOAT, align=16)

DIGITS = 536
PADDING = 3

with mpmath.workprec(31 * DIGITS + 100):
    expansion = int(mpmath.floor(mpmath.ldexp(4 / mpmath.pi, 31 * DIGITS - 1)))
digits = [expansion >> 31 * place & 2**31 - 1 for place in reversed(range(DIGITS))]
assert min(digits).bit_length() >= 31 - 9

table = [0] * PADDING + digits + [0]
for row, encoding in {
    3: 0x40D8_A2F9836E00000000,
    4: 0x40B7_9C882A5000000000,
    10: 0x3FFE_AF7AEF1400000000,
    538: 0x000E_CA57CD9000000000,
}.items():
    assert table[row] * pow2(280 - 31 * row) == EXTENDED.decode(encoding)

with Output("src/quad/multiword/reduction_tables.h", "vorn::quad", ["<cstdint>"]) as out:
    out.constant("int leading_digit", PADDING, "The digit that starts with the units bit of 4/pi.")
    out.table(
        "std::uint32_t four_over_pi_digits",
        [word(digit, 32) for digit in table],
        "4/pi in digits of 31 bits, with zeros on either side.",
    )
