"""The nodes of tanl and cotl: the multiples of pi/64, to one beyond an octant on either side."""

from mpmath import cospi, mpf, sinpi

from toolkit import DOUBLE, Output, split, to_bits

LAST = 17

# Any head of 24 bits will do, but the choice shows in the last bit of a few results. So these, by
# row and column, stay as they are, one unit from the nearest.
OTHER_HEADS = {
    (1, 2): "-0x1.45bp4",
    (5, 0): "0x1.007fa6p-2",
    (8, 0): "0x1.a82798p-2",
    (8, 1): "0x1.6a09e8p1",
}


def entry(j, column):
    sine, cosine = sinpi(mpf(j) / 64), cospi(mpf(j) / 64)
    value = to_bits([sine / cosine, 1 / (sine * cosine), -cosine / sine][column], 300)
    if (j, column) not in OTHER_HEADS:
        return split(value, 24, DOUBLE)
    head = mpf(float.fromhex(OTHER_HEADS[j, column]))
    assert abs(head / value - 1) < 2**-23
    return [head, DOUBLE(value - head)]


positive = [[entry(j, column) for column in range(3)] for j in range(1, LAST + 1)]
known = {
    1: "0x1.927278p-5 0x1.47622c406b685p-30 0x1.467938p4 0x1.ca71bb5e958dep-25 "
    "-0x1.45bp4 0x1.2dfe4ab01b6e7p-20",
    8: "0x1.a82798p-2 0x1.9fcef32422cbfp-26 0x1.6a09e8p1 -0x1.980c4336f74dp-23 "
    "-0x1.3504f4p1 0x1.980c4336f74dp-24",
    16: "0x1p0 0.0 0x1p1 0.0 -0x1p0 0.0",
    17: "0x1.1a73d6p0 -0x1.5b0e76935c9ap-25 0x1.013d1ap1 -0x1.cf13476082089p-26 "
    "-0x1.d00cbcp-1 -0x1.ce134b8c6e56cp-27",
}
for j, row in known.items():
    assert " ".join(DOUBLE.literal(part) for pair in positive[j - 1] for part in pair) == row

negative = [[[-part for part in pair] for pair in row] for row in reversed(positive)]

with Output("src/trig/extended/tangent_tables.h", "vorn::trig::extended", ["fp/pair.h"]) as out:
    out.code("""
        // Functions of an angle t, with heads of at most 24 bits.
        struct TangentNode {
          fp::Pair<double> tan;
          fp::Pair<double> twice_cosecant;  // 2 / sin 2t
          fp::Pair<double> minus_cot;
        };""")
    out.constant("int pi64_middle_row", LAST, "The row of the angle 0, which is not used.")
    out.table("TangentNode pi64_tangents", negative + [[]] + positive, "The angles j * pi/64.")
