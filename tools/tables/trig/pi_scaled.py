"""The sines and cosines of the multiples of pi/256 and pi/64, for the functions of multiples of pi."""

from mpmath import cospi, mpf, pi, sinpi

from toolkit import DOUBLE, Output, split, to_bits, to_grid, exponent_of


def truncated(bits):
    return lambda x: mpf(0) if x == 0 else to_grid(x, exponent_of(x) - bits + 1, "zero")


def node(j):
    """sin and cos of j * pi/256: the sine rounded with a short tail, the cosine a power of two
    and the rest."""
    cosine = cospi(mpf(j) / 256)
    cos_head = to_bits(cosine, 1)
    return (*split(sinpi(mpf(j) / 256), DOUBLE, truncated(24)), cos_head, DOUBLE(cosine - cos_head))


def literals(row):
    return " ".join(map(DOUBLE.literal, row))


nodes = [node(j) for j in range(512)]
assert literals(nodes[1]) == "0x1.921d1fcdec784p-7 0x1.9878eap-61 0x1p0 -0x1.3bd2c8da49511p-14"
assert literals(nodes[128]) == "0x1p0 0.0 0.0 0.0"
assert literals(nodes[256]) == "0.0 0.0 -0x1p0 0.0"


def slopes(j):
    """sin a, pi cos a, cos a and -pi sin a for a = j * pi/64, then the rest of each."""
    a = mpf(j) / 64
    values = [sinpi(a), pi * cospi(a), cospi(a), -pi * sinpi(a)]
    pairs = [split(to_bits(v, 300), DOUBLE, DOUBLE) for v in values]
    return [p[0] for p in pairs] + [p[1] for p in pairs]


rows = [slopes(j) for j in range(128)]
pi_hi, pi_lo = split(pi, DOUBLE, DOUBLE)
assert rows[0] == [0, pi_hi, 1, 0, 0, pi_lo, 0, 0]
assert rows[32] == [1, 0, 0, -pi_hi, 0, 0, 0, -pi_lo]
# The second half turn negates the first to the bit, and its zeros are +0.
assert all(rows[j + 64] == [-v if v else v for v in rows[j]] for j in range(64))

with Output("src/trig/pi_scaled/pi_scaled_tables.h", "vorn::trig",
            ["trig/radians/pi32_tables.h"]) as out:
    out.table("SineNode pi256_nodes", nodes,
              "The angles j * pi/256 of a whole turn. Each sine tail is truncated to 24 bits.",
              align=32)
    out.code("""
        // sin and cos of an angle a, with their derivatives in a/pi, each as head + tail.
        struct SlopeNode {
          double sine;
          double sine_slope;  // pi cos a
          double cosine;
          double cosine_slope;  // -pi sin a
          double sine_tail;
          double sine_slope_tail;
          double cosine_tail;
          double cosine_slope_tail;
        };""")
    out.table("SlopeNode pi64_slopes", rows, "The angles j * pi/64 of a whole turn.", align=64)
