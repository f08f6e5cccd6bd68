"""The reciprocals and the local expansions of the arctangent that __bwr_atan2 uses."""

from mpmath import atan, mpc, mpf

from toolkit import DOUBLE, Output, minimax, polynomial, pow2, worst_error

DEGREE = 6
CELL = (-pow2(-7), pow2(-7))

# The first and the last cell keep their established expansions: the centre, then the coefficients.
ESTABLISHED = {
    16: """0x1.07fffffffff8ap-2 0x1.e016f9196b796p-1 -0x1.d03c6cb846edfp-3 -0x1.c296ce103b293p-3
           0x1.7d0adb2874f51p-3 0x1.a87fca8ae734fp-5 -0x1.18eabe2004337p-3""",
    63: """0x1.fc0000000001bp-1 0x1.0201fffbf7f70p-1 -0x1.01fff7ebeab22p-2 0x1.55451fb229d76p-4
           0x1.050b59141ec72p-10 -0x1.a9cdb4549694cp-6 0x1.5a3f856427da1p-6""",
}


def is_accurate(b):
    """Whether atan b is so close to a double that it needs no tail."""
    angle = atan(b)
    return abs(DOUBLE(angle) - angle) < DOUBLE.ulp(angle) / 20


def accurate_point_near(midpoint):
    offsets = (sign * n for n in range(2048) for sign in (1, -1))
    return next(filter(is_accurate, (midpoint + n * DOUBLE.ulp(midpoint) for n in offsets)))


def taylor_coefficient(b, power):
    return (mpc(-b, -1) ** -power).imag / power


def expansion(cell):
    if cell in ESTABLISHED:
        b, *slopes = (mpf(float.fromhex(literal)) for literal in ESTABLISHED[cell].split())
    else:
        b = accurate_point_near(mpf(cell + 0.5) / 64)
        fit = minimax(lambda t: (atan(b + t) - atan(b)) / t, CELL, DEGREE - 1, abs, DOUBLE)
        slopes = fit.coefficients

    assert is_accurate(b)
    error = worst_error(lambda t: atan(b) + t * polynomial(slopes, t) - atan(b + t), CELL, 100)
    assert error < 6e-18
    for power, tolerance in ((1, 3e-15), (2, 3e-12), (6, 0.01)):
        assert abs(slopes[power - 1] / taylor_coefficient(b, power) - 1) < tolerance
    return b, DOUBLE(atan(b)), slopes


expansions = [expansion(cell) for cell in range(16, 64)]
assert DOUBLE.encode(expansions[0][1]) == 0x3FD025FA51066547
assert DOUBLE.encode(expansions[-1][1]) == 0x3FE901DB3EEEF195

reciprocals = [DOUBLE(mpf(512) / (513 + 2 * j)) for j in range(256)]
assert DOUBLE.encode(reciprocals[0]) == 0x3FEFF007FC01FF00
assert DOUBLE.encode(reciprocals[-1]) == 0x3FE0040100401004

with Output("src/invtrig/atan/atan2_reproducible_tables.h", "vorn::invtrig") as out:
    out.table(
        "double reciprocals_of_midpoints",
        reciprocals,
        "1/m for the midpoints m of 256 equal cells between 1 and 2.",
    )
    out.code("""
        // atan(centre + t) = angle + t * (c[0] + t * (c[1] + ...)) for |t| <= 1/128. The centre is
        // chosen so that the angle is within 0.05 ulp of its arctangent.
        struct AtanExpansion {
          double centre;
          double angle;
          double c[6];
        };""")
    out.table("AtanExpansion atan_expansions", expansions, "Steps of 1/64 from 1/4 to 1.", align=64)
