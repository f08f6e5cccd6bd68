"""The binary expansions of 4 ln2/pi and 4 ln10/pi, which reduce the angles y ln2 and y ln10."""

from mpmath import log, mpf, pi

from toolkit import DOUBLE, EXTENDED, Output, chunks, pow2

# The C++ type and its format, the bits of a chunk, the number of chunks and their scale.
LAYOUTS = [("double", DOUBLE, 25, 49, 200), ("long double", EXTENDED, 31, 536, 217)]
FIRST_CHUNKS = {
    2: ["0x1.c3dc98p199", "0x1.c3dc98f4p216L"],
    10: ["0x1.774355p201", "0x1.774355b4p218L"],
}

with Output("src/trig/kernels/logarithm_tables.h", "vorn::trig") as out:
    for base, known in FIRST_CHUNKS.items():
        for (element, number_format, width, count, scale), first in zip(LAYOUTS, known):
            runs = [run * pow2(scale) for run in chunks(lambda: 4 * log(base) / pi, width, count)]
            assert number_format.literal(runs[0]) == first
            out.table(
                f"{element} four_ln{base}_over_pi_by_{width}",
                [mpf(0)] + runs,
                f"0, and then 2^{scale} * 4 ln{base}/pi in chunks of {width} bits.",
                number_format,
            )
