// What the exact operations offer the families built on them. Another family includes this
// header and no other of this one.
#pragma once

#include "exact/fma/words.h"  // a fused multiply-add on 32-bit words, which binary128's shares
#include "exact/helpers.h"    // NaN tags, fabsl and ldexpl for the x87, reporting nothing
