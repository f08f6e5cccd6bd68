// Multi-word arithmetic as exported functions. The library itself uses the inline forms of pair.h
// and triple.h, whose conditions hold here too.
//
// A routine writes its result through its first parameter. Pairs and triples are passed by pointer
// and single values by value. The result may be one of the operands.
#pragma once

#include "quad/multiword/triple.h"

namespace vorn::quad {

using Single = long double;

template <class Kind>
using Passed = std::conditional_t<Multiword<Kind>, const Kind*, Single>;

#define VORN_UNARY(name, operation, Result, A) VORN_EXPORT void name(Result*, Passed<A>);
#define VORN_BINARY(name, operation, Result, A, B) \
  VORN_EXPORT void name(Result*, Passed<A>, Passed<B>);
#define VORN_TERNARY(name, operation, Result, A, B, C) \
  VORN_EXPORT void name(Result*, Passed<A>, Passed<B>, Passed<C>);
#define VORN_UPDATE(name, operation, A, B) VORN_EXPORT void name(A*, Passed<B>);
#include "quad/multiword/routines.def"
#undef VORN_UNARY
#undef VORN_BINARY
#undef VORN_TERNARY
#undef VORN_UPDATE

// Normalise in place, and from a triple to a pair.
VORN_EXPORT void __libm128_x_resplit_x(Pair* a);
VORN_EXPORT void __libm128_y_resplit_y(Triple* a);
VORN_EXPORT void __libm128_y_resplit_hm_y2x(Pair* out, const Triple* a);

// hi + lo = a + b or a - b, exactly. The q forms need b to be the lesser.
VORN_EXPORT void __libm128_l_qadd2_l(Single* hi, Single* lo, Single a, Single b);
VORN_EXPORT void __libm128_l_qsub2_l(Single* hi, Single* lo, Single a, Single b);
VORN_EXPORT void __libm128_l_fadd2_l(Single* hi, Single* lo, Single a, Single b);
VORN_EXPORT void __libm128_l_fsub2_l(Single* hi, Single* lo, Single a, Single b);

// The halves of a.
VORN_EXPORT void __libm128_l_fsplit_l_hi(Single* hi, Single* lo, Single a) noexcept;
VORN_EXPORT void __libm128_l_fsplit_l_mi(Single* hi, Single* lo, Single a) noexcept;

// hi + lo = a * b, a * s for a short s, or a * a, exactly. Each full factor comes with its halves.
VORN_EXPORT void __libm128_l_fmul2_l(Single* hi, Single* lo, Single a, Single a_hi, Single a_lo,
                                     Single b, Single b_hi, Single b_lo);
VORN_EXPORT void __libm128_l_fmul2_s(Single* hi, Single* lo, Single a, Single a_hi, Single a_lo,
                                     Single s);
VORN_EXPORT void __libm128_l_fsqr2_l(Single* hi, Single* lo, Single a, Single a_hi, Single a_lo);

// Entry i of __libm128_rcpq_table_256f: as it is; times *scale, whose exponent becomes -e; and
// times 2^-e, for -127 <= e <= 126.
VORN_EXPORT void __libm128_l_frcpa_l(Single* out, int64_t i);
VORN_EXPORT void __libm128_l_frcpa_scaled_ll(Single* out, int64_t e, int64_t i, Single* scale);
VORN_EXPORT void __libm128_l_frcpa_scaled_ls(Single* out, int64_t e, int64_t i);

}  // namespace vorn::quad
