// What the exponentials, logarithms and roots offer the families built on them. Another family
// includes this header and no other of this one.
#pragma once

#include "explog/exp/by64ths.h"           // e^x in double by 64ths of ln2, which cexp shares
#include "explog/exp/expf_tables.h"       // 2^(j/256), which cexpf shares
#include "explog/exp/kernels.h"           // exponentials to more than working precision
#include "explog/hyperbolic/by128ths.h"   // sinh and cosh in double to 62 bits
#include "explog/hyperbolic/kernels.h"    // sinh and cosh as pairs with a power of two
#include "explog/log/extended_schemes.h"  // the steps of the long double logarithms
#include "explog/log/kernels.h"           // logarithms to more than working precision
#include "explog/log/pair_log.h"          // the logarithm of a double known as a pair
#include "explog/log/tables.h"            // the exported reciprocals and their logarithms
#include "explog/records.h"               // the pairs and scaled values that kernels pass
#include "explog/root/kernels.h"          // roots and x^2 + y^2 to more than working precision
