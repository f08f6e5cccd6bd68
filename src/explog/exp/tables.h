// The exported tables of the exponentials, which other families read too.
#pragma once

#include "fp/pair.h"

// Row 128 + j is 2^(j/256), for j from -128 to 128. hi has at most 32 bits.
VORN_EXPORT const vorn::fp::Pair<double> __libm_expl_table_256[258];
