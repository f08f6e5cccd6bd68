"""The constants that the binary128 engine's kernels share, and those that its actions deliver."""

from mpmath import ln, mpf, pi, sqrt

from fixed_point import unpacked, value
from toolkit import QUAD, Output, word

assert unpacked(ln(2)) == (0, 0xB17217F7D1CF79ABC9E3B39803F2F6AF)
assert unpacked(pi / 4) == (0, 0xC90FDAA22168C234C4C6628B80DC1CD1)
sqrt_half = int(sqrt(mpf(1) / 2) * 2**64)
assert sqrt_half == 0xB504F333F9DE6484

with Output("src/quad/engine/constants_tables.h", "vorn::quad::engine", ["quad/engine/value.h"]) as out:
    out.constant("Value ln2", value(ln(2)), "These are all cut toward zero.")
    out.constant("Value quarter_pi", value(pi / 4), "")
    out.constant("uint64_t sqrt_half_word", word(sqrt_half), "sqrt(1/2) * 2^64")

angles = [QUAD(quarters * pi / 4) for quarters in (1, 4, 3, 2)]
assert QUAD.encode(angles[1]) == 0x4000921FB54442D18469898CC51701B8
assert QUAD.encode(angles[2]) == 0x40002D97C7F3321D234F272993D1414A
finite = [0, 0.5, 1, 2, *angles, 45, 90, 135, 180]

with Output("src/quad/engine/actions_tables.cpp", includes=["quad/engine/exports.h"]) as out:
    out.table(
        "vorn::Quad vorn::quad::engine::__x_constants__",
        [*map(mpf, finite), "vorn::fp::infinity<vorn::Quad>", mpf(0)],
        "0, 1/2, 1, 2; pi/4, pi, 3pi/4, pi/2; 45, 90, 135, 180; infinity, 0.",
        QUAD,
    )
