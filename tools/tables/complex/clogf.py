"""The tables of the float complex logarithm: ln(1 + j/64) with its reciprocals, and arctangents."""

from mpmath import atan, ln, mpf, pi

from toolkit import DOUBLE, Output, pow2

# c_j = 1/(1 + j/64), and A_j = ln(1 + j/64), less ln2 from j = 32 on, where the significand is
# taken as half of one near 2.
reciprocals = [DOUBLE(1 / (1 + mpf(j) / 64)) for j in range(65)]
logarithms = [DOUBLE(ln(1 + mpf(j) / 64) - (ln(2) if j >= 32 else 0)) for j in range(65)]
assert [DOUBLE.encode(reciprocals[j]) for j in (0, 32, 64)] == [
    0x3FF0000000000000,
    0x3FE5555555555555,
    0x3FE0000000000000,
]
assert logarithms[0] == 0 and logarithms[64] == 0
assert DOUBLE.encode(logarithms[1]) == 0x3F8FC0A8B0FC03E4

# atan(t_i) for the midpoints t_i = 2^e (1 + (m + 1/2)/16) of sixteen cells in each binade from
# 2^-5 to 2^6, with 0 before them and pi/2 after.
midpoints = [pow2(e) * (1 + (m + mpf(1) / 2) / 16) for e in range(-5, 6) for m in range(16)]
arctangents = [mpf(0), *(DOUBLE(atan(t)) for t in midpoints), DOUBLE(pi / 2)]
assert midpoints[0] == mpf("0.0322265625") and midpoints[-1] == 63
assert len(arctangents) == 178
assert DOUBLE.encode(arctangents[1]) == 0x3FA07E89E3ABEE7E

with Output("src/complex/log/clogf_tables.h", "vorn::complex") as out:
    out.table("double log_reciprocals", reciprocals, "1/(1 + j/64), rounded to nearest.")
    out.table("double log_of_64ths", logarithms, "ln(1 + j/64), less ln2 from j = 32 on.")
    out.table(
        "double arctangents",
        arctangents,
        "0, atan t for t = 2^e (1 + (m + 1/2)/16) from 2^-5 to 64, and pi/2.",
        align=16,
    )
