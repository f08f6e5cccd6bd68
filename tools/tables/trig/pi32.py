"""The sines and cosines of the multiples of pi/32."""

from mpmath import cospi, mpf, sinpi

from toolkit import DOUBLE, Output, split, to_bits


def node(j):
    cosine = cospi(mpf(j) / 32)
    cos_head = to_bits(cosine, 1)
    return (*split(sinpi(mpf(j) / 32), DOUBLE, 24), cos_head, DOUBLE(cosine - cos_head))


nodes = [node(j) for j in range(64)]
known = {
    1: "0x1.917a6bc29b42cp-4 -0x1.e2718ep-60 0x1p0 -0x1.3b92e176d6d31p-8",
    8: "0x1.6a09e667f3bcdp-1 -0x1.bdd342p-55 0x1p-1 0x1.a827999fcef32p-3",
    15: "0x1.fd88da3d12526p-1 -0x1.87df64p-55 0x1p-3 -0x1.ba1650f592f5p-6",
    16: "0x1p0 0.0 0.0 0.0",
}
assert all(" ".join(map(DOUBLE.literal, nodes[j])) == row for j, row in known.items())

with Output("src/trig/radians/pi32_tables.h", "vorn::trig") as out:
    out.code("""
        // The sine and the cosine of an angle, each as head + tail.
        struct SineNode {
          double sin_head;  // the sine, rounded to nearest
          double sin_tail;  // of 24 bits
          double cos_head;  // 0 or a power of two, so that products with it are exact
          double cos_tail;
        };""")
    out.table("SineNode pi32_nodes", nodes, "The angles j * pi/32 of a whole turn.", align=32)
