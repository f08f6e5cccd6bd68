// The engine's kernels as outside callers see them. The library's own code uses kernels.h.
#pragma once

#include "quad/engine/exports.h"

namespace vorn::quad::engine {

// Rounding and roots

inline constexpr uint64_t wants_remainder = 1 << 17;

// `rule` is an IntegerRule, to which wants_remainder may be added. `integer` and `exact` may be
// null. Returns the low word of the integer's magnitude.
VORN_EXPORT uint64_t __xnum_ux_rnd_to_int__(const Value* x, uint64_t rule, Value* integer,
                                            Value* remainder, int64_t* exact);

namespace root {
inline constexpr int64_t direct = 1;  // without it, the reciprocal of the root
inline constexpr int64_t for_packing = 2;
inline constexpr int64_t tells_exactness = 4;
}  // namespace root

// Returns 1 if the flags ask about exactness and binary128 holds the root.
VORN_EXPORT int64_t __xnum_ux_sqrt_evaluation__(const Value* x, int64_t flags, Value* result);

// sqrt(x^2 + y^2), ready for packing. Returns 1 for a result that it finds to be exact.
VORN_EXPORT int64_t __xnum_ux_hypot__(const Value* x, const Value* y, Value* result);

// a d^2 + b d + c, to 27.6 bits, for d in one 256th of [0, 1).
struct RootSeed {
  float a;
  float b;
  double c;
};

// 1/sqrt(d) for d from 1/2 to 1, and then 1/sqrt(2d).
VORN_EXPORT const RootSeed __sqrt_t_table[256];

// Exponentials, logarithms and powers

VORN_EXPORT void __xnum_ux_exp__(const Value* x, Value* result);

// The choice of function. For |x| < ln2/2 it is made by flags of __xnum_evaluate_rational__, where
// P is sinh(x)/x and Q is cosh x, and these must agree with those below.
namespace hyperbolic {
inline constexpr uint64_t evaluation_flags = 0x7ff;
inline constexpr uint64_t sinh_first = 1 << 11;  // without it, results[0] is cosh
inline constexpr uint64_t both = 1 << 12;
inline constexpr uint64_t even = 1 << 14;      // without it, results[0] takes the sign of x
inline constexpr uint64_t quotient = 1 << 16;  // results[0] is divided by results[1]
}  // namespace hyperbolic

// Clears the sign of x.
VORN_EXPORT void __xnum_ux_hyperbolic__(Value* x, uint64_t flags, Value* results);

// log2 |x|, times *factor unless that is null. Returns 0 for an exact result, and otherwise 1.
VORN_EXPORT int64_t __xnum_ux_log__(Value* x, const Value* factor, Value* result);

// ln((1 + x) / (1 - x)), for |x| <= 3 - 2 sqrt(2).
VORN_EXPORT void __xnum_ux_log_poly__(const Value* x, Value* result);

// Leaves x scaled into (sqrt(1/2), sqrt(2)]. Returns 1 if the result is exactly a power of two.
VORN_EXPORT int64_t __xnum_ux_pow__(Value* x, const Value* y, Value* result);

// Trigonometry

// 4/pi in fixed point, the highest word first. The units bit is bit 53 of word 2.
VORN_EXPORT const uint64_t __four_over_pi[264];

// Returns the quadrant.
VORN_EXPORT int64_t __xnum_ux_radian_reduce__(const Value* x, int64_t octants, Value* radians);

// The result of __xnum_ux_degree_reduce__: the quadrant, and what the reduced angle is exactly.
namespace reduced {
inline constexpr uint64_t quadrant_field = (1 << 29) - 1;
inline constexpr uint64_t is_0 = uint64_t{1} << 61;
inline constexpr uint64_t is_30 = uint64_t{1} << 62;  // only in an even quadrant
inline constexpr uint64_t is_45 = uint64_t{1} << 63;
}  // namespace reduced

VORN_EXPORT uint64_t __xnum_ux_degree_reduce__(Value* x, int64_t octants, Value* radians);

namespace circular {
inline constexpr int64_t sine = 1;
inline constexpr int64_t sine_and_cosine = 3;
inline constexpr int64_t in_degrees = 16;
}  // namespace circular

// Of x plus that many eighths of a turn. Returns 0 if the true results are 0, 1/2 or 1 in
// magnitude, which it finds only in degrees, and otherwise 1.
VORN_EXPORT int64_t __xnum_ux_sincos(Value* x, int64_t octants, int64_t flags, Value* results);

inline constexpr uint64_t unit_of_degrees = top_bit;  // any other unit is radians

// A null x stands for 1. Clears the signs of x and y. Returns 0 for an odd multiple of 45 degrees,
// and otherwise 1.
VORN_EXPORT int64_t __xnum_ux_atan2__(Value* y, Value* x, uint64_t unit, Value* result);

// Special cases that the classes of the operands alone do not settle. `classes` is the result of
// __xnum_unpack2__.

enum class Parity : int64_t { fractional = 0, even = 1, odd = 3 };

// Returns `classes`, marked as delivered if *result is now final.
VORN_EXPORT int64_t __xnum_tarvo_pow_fixup(int64_t classes, Quad* result, const Quad* x,
                                           const Value* unpacked_x, const Quad* y, Value* scratch,
                                           Parity y_parity);

// The first operand is the ordinate. With one operand, `classes` is its class alone.
VORN_EXPORT void __xnum_tarvo_atan_fixup(uint64_t classes, Quad* result, int64_t in_radians,
                                         int64_t two_operands);

// Does nothing.
VORN_EXPORT void __xnum_d_tarvo_order_fixup();

// Zeros that nothing reads.
VORN_EXPORT const int __xnum_ux_inv_hyper_stub;
VORN_EXPORT const int __xnum_ux_cbrt_stub;

}  // namespace vorn::quad::engine
