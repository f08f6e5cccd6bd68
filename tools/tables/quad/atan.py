"""The angles at the nodes of the binary128 inverse circular functions."""

from mpmath import atan2

from toolkit import EXTENDED, Output, split

STEPS = 128

# Counter-clockwise round the upper half of a square about the origin.
nodes = (
    [(STEPS, y) for y in range(STEPS)]
    + [(x, STEPS) for x in range(STEPS, -STEPS, -1)]
    + [(-STEPS, y) for y in range(STEPS, -1, -1)]
)
angles = [split(atan2(y, x), EXTENDED, EXTENDED) for x, y in nodes]

half_pi = [EXTENDED.decode(0x3FFF_C90FDAA22168C235), EXTENDED.decode(0xBFBD_ECE675D1FC8F8CBB)]
assert len(angles) == 513
assert angles[0] == [0, 0]
assert angles[128] == [word / 2 for word in half_pi]
assert angles[256] == half_pi
assert angles[512] == [word * 2 for word in half_pi]

with Output("src/quad/trig/inverse/atan_tables.cpp", includes=["quad/trig/tables.h"]) as out:
    out.table("vorn::libm_k80_pair __libm128_atanq_table_128x", angles, "", EXTENDED, align=32)
