/* Operations whose results are exact, or rounded once. */
#ifndef VORN_EXACT_H
#define VORN_EXACT_H

#include "base.h"

/* Declares the floating-point operations whose result is exact or rounded once: rounding to
   integers, sign and magnitude, scaling and splitting, remainders, fused multiply-add and binary16
   conversion. A typical group gives the public names for double, float and long double, then
   VORN_FORMS lists that name further functions of the same type. A starred name in such a list is
   a pointer variable, so a call through it goes wherever the pointer is set at that moment. The
   header holds declarations only; the data it shares are those pointers and half_to_float_table. */
VORN_BEGIN_DECLARATIONS

/* Rounding to integral values and to integers */

double ceil(double x) VORN_NOTHROW;
/* Rounding is toward +infinity and a zero result keeps the sign of the argument: ceilf(-0.5f) is
   -0, so dividing 1 by it gives -infinity. */
float ceilf(float x) VORN_NOTHROW;
long double ceill(long double x) VORN_NOTHROW;
/* The function type is the macro argument and applies to the whole list, so it must stay in step
   with the prototype of ceil. The star belongs to its own name alone: __libm_ceil_chosen_core_func
   is a pointer to a double(double) function, while its neighbours are functions. */
VORN_FORMS(double(double)) __libm_ceil, __libm_ceil_ex, __libm_ceil_e7, __libm_ceil_y8, __bwr_ceil,
    *__libm_ceil_chosen_core_func;
VORN_FORMS(float(float)) __libm_ceilf, __libm_ceilf_ex, __libm_ceilf_e7, __libm_ceilf_y8,
    __bwr_ceilf, *__libm_ceilf_chosen_core_func;

/* Rounds toward -infinity, so it parts from trunc on negative fractions: floor(-2.5) is -3 and
   trunc(-2.5) is -2. */
double floor(double x) VORN_NOTHROW;
float floorf(float x) VORN_NOTHROW;
long double floorl(long double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_floor, __libm_floor_ex, __libm_floor_e7, __libm_floor_y8,
    __bwr_floor, *__libm_floor_chosen_core_func;
VORN_FORMS(float(float)) __libm_floorf, __libm_floorf_ex, __libm_floorf_e7, __libm_floorf_y8,
    __bwr_floorf, *__libm_floorf_chosen_core_func;

/* Drops the fraction whatever the rounding mode. A double of magnitude 2^52 or more has no
   fraction bits left and comes back unchanged. */
double trunc(double x) VORN_NOTHROW;
float truncf(float x) VORN_NOTHROW;
long double truncl(long double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_trunc, __libm_trunc_ex, __libm_trunc_e7, __libm_trunc_y8,
    __bwr_trunc, *__libm_trunc_chosen_core_func;
/* This list is shorter than the one for trunc and has no chosen pointer, so code that switches
   forms through a pointer can do so for double but not for float. */
VORN_FORMS(float(float)) __libm_truncf, __libm_truncf_ex, __bwr_truncf;

/* Halves go away from zero whatever the rounding mode: round(2.5) is 3 and round(-2.5) is -3.
   Adding 0.5 and truncating is no substitute, since the sum itself rounds: for the largest double
   below 0.5 it gives 1, where round gives 0. */
double round(double x) VORN_NOTHROW;
float roundf(float x) VORN_NOTHROW;
long double roundl(long double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_round, __libm_round_ex, __libm_round_y8, __bwr_round,
    *__libm_round_chosen_core_func;
VORN_FORMS(float(float)) __libm_roundf, __libm_roundf_ex, __libm_roundf_y8, __bwr_roundf,
    *__libm_roundf_chosen_core_func;

/* Follows the current rounding mode. In the default mode ties go to even, so rint(2.5) is 2 and
   rint(3.5) is 4, and a result that differs from x raises inexact. */
double rint(double x) VORN_NOTHROW;
float rintf(float x) VORN_NOTHROW;
long double rintl(long double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_rint, __libm_rint_ex, __libm_rint_y8, __bwr_rint,
    *__libm_rint_chosen_core_func;
VORN_FORMS(float(float)) __libm_rintf, __libm_rintf_ex, __libm_rintf_y8, __bwr_rintf,
    *__libm_rintf_chosen_core_func;

/* Gives the same values as rint but does not raise inexact, which matters to callers that test the
   flags afterwards. */
double nearbyint(double x) VORN_NOTHROW;
float nearbyintf(float x) VORN_NOTHROW;
long double nearbyintl(long double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_nearbyint, __libm_nearbyint_ex, __libm_nearbyint_e7,
    __libm_nearbyint_y8, __bwr_nearbyint, *__libm_nearbyint_chosen_core_func;
VORN_FORMS(float(float)) __libm_nearbyintf, __libm_nearbyintf_ex, __libm_nearbyintf_e7,
    __libm_nearbyintf_y8, __bwr_nearbyintf, *__libm_nearbyintf_chosen_core_func;
VORN_FORMS(long double(long double)) __libm_nearbyintl, __libm_nearbyintl_ex;

/* Rounds by the current mode, as rint does, and converts to long. The width of long depends on the
   platform: 32 bits on 64-bit Windows, 64 on 64-bit Linux. A value that does not fit has no
   meaningful result, so callers check the range first. */
long lrint(double x) VORN_NOTHROW;
long lrintf(float x) VORN_NOTHROW;
long lrintl(long double x) VORN_NOTHROW;
VORN_FORMS(long(double)) __libm_lrint, __libm_lrint_ex, __libm_lrint_e7, __bwr_lrint,
    *__libm_lrint_chosen_core_func;
VORN_FORMS(long(float)) __libm_lrintf, __libm_lrintf_ex, __libm_lrintf_e7, __bwr_lrintf,
    *__libm_lrintf_chosen_core_func;

/* The long long result has at least 64 bits on every platform, so 3e9 fits here even where long
   has 32 bits. */
long long llrint(double x) VORN_NOTHROW;
long long llrintf(float x) VORN_NOTHROW;
long long llrintl(long double x) VORN_NOTHROW;
VORN_FORMS(long long(double)) __libm_llrint, __libm_llrint_ex, __libm_llrint_e7, __bwr_llrint,
    *__libm_llrint_chosen_core_func;
VORN_FORMS(long long(float)) __libm_llrintf, __libm_llrintf_ex, __libm_llrintf_e7, __bwr_llrintf,
    *__libm_llrintf_chosen_core_func;

/* Sends halves away from zero, as round does, whatever the rounding mode: lround(2.5) is 3, where
   lrint(2.5) in the default mode is 2. The same range limit applies as for lrint. */
long lround(double x) VORN_NOTHROW;
long lroundf(float x) VORN_NOTHROW;
long lroundl(long double x) VORN_NOTHROW;
VORN_FORMS(long(double)) __libm_lround, __libm_lround_ex, __libm_lround_e7, __bwr_lround,
    *__libm_lround_chosen_core_func;
VORN_FORMS(long(float)) __libm_lroundf, __libm_lroundf_ex, __libm_lroundf_e7, __bwr_lroundf,
    *__libm_lroundf_chosen_core_func;

/* Rounds as lround does. Choose it over lround where the result may pass 2^31 - 1 and long may be
   narrow. */
long long llround(double x) VORN_NOTHROW;
long long llroundf(float x) VORN_NOTHROW;
long long llroundl(long double x) VORN_NOTHROW;
VORN_FORMS(long long(double)) __libm_llround, __libm_llround_ex, __libm_llround_e7, __bwr_llround,
    *__libm_llround_chosen_core_func;
VORN_FORMS(long long(float)) __libm_llroundf, __libm_llroundf_ex, __libm_llroundf_e7,
    __bwr_llroundf, *__libm_llroundf_chosen_core_func;

/* Sign, magnitude and difference */

double fabs(double x) VORN_NOTHROW;
float fabsf(float x) VORN_NOTHROW;
long double fabsl(long double x) VORN_NOTHROW;
/* No chosen pointer is declared for the fabs family, so its forms can be called only by name. */
VORN_FORMS(double(double)) __libm_fabs, __libm_fabs_ex, __bwr_fabs;
VORN_FORMS(float(float)) __libm_fabsf, __libm_fabsf_ex, __bwr_fabsf;
VORN_FORMS(long double(long double)) __libm_fabsl, __libm_fabsl_ex;

/* Takes the magnitude of x and the sign bit of y, so a zero or a NaN counts as a sign source too:
   copysign(3.0, -0.0) is -3.0, although -0.0 < 0 is false. */
double copysign(double x, double y) VORN_NOTHROW;
float copysignf(float x, float y) VORN_NOTHROW;
long double copysignl(long double x, long double y) VORN_NOTHROW;
/* The comma between the parameter types sits inside the inner parentheses, so the preprocessor
   still sees one macro argument. */
VORN_FORMS(double(double, double)) __libm_copysign, __libm_copysign_ex, __libm_copysign_e7,
    __bwr_copysign, *__libm_copysign_chosen_core_func;
VORN_FORMS(float(float, float)) __libm_copysignf, __libm_copysignf_ex, __libm_copysignf_e7,
    __bwr_copysignf, *__libm_copysignf_chosen_core_func;

/* If just one argument is a quiet NaN, the other argument is returned. A plain x > y ? x : y would
   instead let the result depend on which side the NaN stands. */
double fmax(double x, double y) VORN_NOTHROW;
float fmaxf(float x, float y) VORN_NOTHROW;
long double fmaxl(long double x, long double y) VORN_NOTHROW;
VORN_FORMS(double(double, double)) __libm_fmax, __libm_fmax_ex, __libm_fmax_e7, __bwr_fmax,
    *__libm_fmax_chosen_core_func;
VORN_FORMS(float(float, float)) __libm_fmaxf, __libm_fmaxf_ex, __libm_fmaxf_e7, __bwr_fmaxf,
    *__libm_fmaxf_chosen_core_func;

/* Treats a quiet NaN as fmax does: fmin(NaN, 4.0) is 4.0. */
double fmin(double x, double y) VORN_NOTHROW;
float fminf(float x, float y) VORN_NOTHROW;
long double fminl(long double x, long double y) VORN_NOTHROW;
VORN_FORMS(double(double, double)) __libm_fmin, __libm_fmin_ex, __libm_fmin_e7, __bwr_fmin,
    *__libm_fmin_chosen_core_func;
VORN_FORMS(float(float, float)) __libm_fminf, __libm_fminf_ex, __libm_fminf_e7, __bwr_fminf,
    *__libm_fminf_chosen_core_func;

/* The argument of larger magnitude; of two equal magnitudes, the larger value. */
double maxmag(double x, double y) VORN_NOTHROW;
/* Compares magnitudes but returns the argument with its sign: for -3 and 2 the result is -3, where
   fmaxf gives 2. For -3 and 3 the magnitudes tie and the result is 3. */
float maxmagf(float x, float y) VORN_NOTHROW;
VORN_FORMS(double(double, double)) __libm_maxmag, __libm_maxmag_ex, __libm_maxmag_l9,
    *__libm_maxmag_chosen_core_func;
VORN_FORMS(float(float, float)) __libm_maxmagf, __libm_maxmagf_ex, __libm_maxmagf_l9,
    *__libm_maxmagf_chosen_core_func;

/* The argument of smaller magnitude; of two equal magnitudes, the smaller value. */
double minmag(double x, double y) VORN_NOTHROW;
/* For -3 and 2 the result is 2, where fminf gives -3. For -3 and 3 the magnitudes tie and the
   result is -3. */
float minmagf(float x, float y) VORN_NOTHROW;
VORN_FORMS(double(double, double)) __libm_minmag, __libm_minmag_ex, __libm_minmag_l9,
    *__libm_minmag_chosen_core_func;
VORN_FORMS(float(float, float)) __libm_minmagf, __libm_minmagf_ex, __libm_minmagf_l9,
    *__libm_minmagf_chosen_core_func;

/* Gives x - y when x is greater and +0 otherwise: fdim(5, 3) is 2 and fdim(3, 5) is 0. A NaN in
   either argument yields NaN, unlike with fmax. */
double fdim(double x, double y) VORN_NOTHROW;
float fdimf(float x, float y) VORN_NOTHROW;
long double fdiml(long double x, long double y) VORN_NOTHROW;
VORN_FORMS(double(double, double)) __libm_fdim, __libm_fdim_ex, __libm_fdim_e7, __bwr_fdim,
    *__libm_fdim_chosen_core_func;
VORN_FORMS(float(float, float)) __libm_fdimf, __libm_fdimf_ex, __libm_fdimf_e7, __bwr_fdimf,
    *__libm_fdimf_chosen_core_func;

/* Scaling, decomposition and neighbours */

double ldexp(double x, int n) VORN_NOTHROW;
/* Multiplies by 2^n by way of the exponent: ldexpf(0.75f, 4) is 12. Rounding can occur only when
   the result falls into the subnormal range; a result too large becomes an infinity or the largest
   finite value, depending on the rounding mode. */
float ldexpf(float x, int n) VORN_NOTHROW;
long double ldexpl(long double x, int n) VORN_NOTHROW;
VORN_FORMS(double(double, int)) __libm_ldexp, __libm_ldexp_ex, __libm_ldexp_e7, __bwr_ldexp,
    *__libm_ldexp_chosen_core_func;
VORN_FORMS(float(float, int)) __libm_ldexpf, __libm_ldexpf_ex, __bwr_ldexpf;

/* Scales by the radix of the type, which is 2 for binary formats, so there it agrees with ldexp. */
double scalbn(double x, int n) VORN_NOTHROW;
float scalbnf(float x, int n) VORN_NOTHROW;
long double scalbnl(long double x, int n) VORN_NOTHROW;
VORN_FORMS(double(double, int)) __libm_scalbn, __libm_scalbn_ex, __libm_scalbn_e7, __bwr_scalbn,
    *__libm_scalbn_chosen_core_func;
VORN_FORMS(float(float, int)) __libm_scalbnf, __libm_scalbnf_ex, __bwr_scalbnf;

/* Same operation as scalbn with a long count. The lists below therefore have their own function
   type and cannot be merged with those of scalbn. */
double scalbln(double x, long n) VORN_NOTHROW;
float scalblnf(float x, long n) VORN_NOTHROW;
long double scalblnl(long double x, long n) VORN_NOTHROW;
VORN_FORMS(double(double, long)) __libm_scalbln, __libm_scalbln_ex, __libm_scalbln_e7,
    __bwr_scalbln, *__libm_scalbln_chosen_core_func;
VORN_FORMS(float(float, long)) __libm_scalblnf, __libm_scalblnf_ex, __bwr_scalblnf;

/* x * 2^n, where n must be integral. */
double scalb(double x, double n) VORN_NOTHROW;
/* The exponent is itself floating point here, unlike in scalbnf: scalbf(3, 2) is 12. */
float scalbf(float x, float n) VORN_NOTHROW;
long double scalbl(long double x, long double n) VORN_NOTHROW;
VORN_FORMS(double(double, double)) __libm_scalb, __libm_scalb_ex, __libm_scalb_e7, __bwr_scalb,
    *__libm_scalb_chosen_core_func;
VORN_FORMS(float(float, float)) __libm_scalbf, __libm_scalbf_ex, __bwr_scalbf;

/* Splits x into a fraction of magnitude in [0.5, 1) and a power of two: 12 gives 0.75 and stores
   4, since 0.75 * 2^4 = 12. Zero gives zero and stores 0. For an infinity or a NaN the stored
   exponent is not specified, so do not use it. */
double frexp(double x, int* exponent) VORN_NOTHROW;
float frexpf(float x, int* exponent) VORN_NOTHROW;
long double frexpl(long double x, int* exponent) VORN_NOTHROW;
VORN_FORMS(double(double, int*)) __libm_frexp, __libm_frexp_ex, __libm_frexp_e7, __bwr_frexp,
    *__libm_frexp_chosen_core_func;
VORN_FORMS(float(float, int*)) __libm_frexpf, __libm_frexpf_ex, __bwr_frexpf;
VORN_FORMS(long double(long double, int*)) __libm_frexpl, __libm_frexpl_ex;

/* Exponent for a significand in [1, 2), one less than frexp stores: ilogb(12) is 3. Zero, infinity
   and NaN have no such exponent and return special int values, which callers must test before
   doing arithmetic on the result. */
int ilogb(double x) VORN_NOTHROW;
int ilogbf(float x) VORN_NOTHROW;
int ilogbl(long double x) VORN_NOTHROW;
VORN_FORMS(int(double)) __libm_ilogb, __libm_ilogb_ex, __libm_ilogb_e7, __bwr_ilogb,
    *__libm_ilogb_chosen_core_func;
VORN_FORMS(int(float)) __libm_ilogbf, __libm_ilogbf_ex, __bwr_ilogbf;

/* Gives the exponent as a floating-point value, so special cases need no reserved integers:
   logb(12) is 3.0, logb(0) is -infinity and logb of either infinity is +infinity. */
double logb(double x) VORN_NOTHROW;
float logbf(float x) VORN_NOTHROW;
long double logbl(long double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_logb, __libm_logb_ex, __libm_logb_e7, __bwr_logb,
    *__libm_logb_chosen_core_func;
VORN_FORMS(float(float)) __libm_logbf, __libm_logbf_ex, __bwr_logbf;

/* x scaled by a power of two into [1, 2), with its sign. */
double significand(double x) VORN_NOTHROW;
/* Pairs with logbf: 12 gives 1.5, and 1.5 * 2^3 = 12. The sign stays with the significand, so -12
   gives -1.5. */
float significandf(float x) VORN_NOTHROW;
long double significandl(long double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_significand, __libm_significand_ex, __libm_significand_e7,
    __bwr_significand, *__libm_significand_chosen_core_func;
VORN_FORMS(float(float)) __libm_significandf, __libm_significandf_ex, __libm_significandf_e7,
    __bwr_significandf, *__libm_significandf_chosen_core_func;

/* Both parts carry the sign of x: modf(-3.25, &w) returns -0.25 and stores -3.0. An infinity is
   stored whole and leaves a zero of the same sign. */
double modf(double x, double* whole) VORN_NOTHROW;
float modff(float x, float* whole) VORN_NOTHROW;
long double modfl(long double x, long double* whole) VORN_NOTHROW;
VORN_FORMS(double(double, double*)) __libm_modf, __libm_modf_ex, __libm_modf_e7, __bwr_modf,
    *__libm_modf_chosen_core_func;
VORN_FORMS(float(float, float*)) __libm_modff, __libm_modff_ex, __bwr_modff;

/* Steps one representable value from x towards y: nextafter(1.0, 2.0) is 1 + 2^-52. When the two
   compare equal the result is y, which can change the sign of a zero. */
double nextafter(double x, double y) VORN_NOTHROW;
float nextafterf(float x, float y) VORN_NOTHROW;
long double nextafterl(long double x, long double y) VORN_NOTHROW;
VORN_FORMS(double(double, double)) __libm_nextafter, __libm_nextafter_ex, __libm_nextafter_e7,
    __bwr_nextafter, *__libm_nextafter_chosen_core_func;
VORN_FORMS(float(float, float)) __libm_nextafterf, __libm_nextafterf_ex, __libm_nextafterf_e7,
    __bwr_nextafterf, *__libm_nextafterf_chosen_core_func;

/* The direction stays long double so that rounding cannot hide it. Where long double has 64
   significant bits, y = 1 + 2^-60 still moves x = 1.0 up, whereas converted to double it would
   equal x and no step would be taken. */
double nexttoward(double x, long double y) VORN_NOTHROW;
float nexttowardf(float x, long double y) VORN_NOTHROW;
long double nexttowardl(long double x, long double y) VORN_NOTHROW;
VORN_FORMS(double(double, long double)) __libm_nexttoward, __libm_nexttoward_ex,
    __libm_nexttoward_e7, __bwr_nexttoward, *__libm_nexttoward_chosen_core_func;
VORN_FORMS(float(float, long double)) __libm_nexttowardf, __libm_nexttowardf_ex,
    __libm_nexttowardf_e7, __bwr_nexttowardf, *__libm_nexttowardf_chosen_core_func;

/* nexttoward with a double direction. The l form too takes and returns doubles. */
double __libm_nexttoward64(double x, double y);
/* The result is a neighbour in float although the direction is a double, so the step from 1 is
   2^-23, not 2^-52. */
float __libm_nexttoward64f(float x, double y);
double __libm_nexttoward64l(double x, double y);

/* Builds a quiet NaN whose payload may be taken from the tag. It compares unequal even to itself,
   so test the result with isnan. */
double nan(const char* tag) VORN_NOTHROW;
float nanf(const char* tag) VORN_NOTHROW;
long double nanl(const char* tag) VORN_NOTHROW;

/* Remainders */

/* x - n * y, with n the quotient x / y truncated. */
double fmod(double x, double y) VORN_NOTHROW;
/* The result has the sign of x and a magnitude below that of y: fmodf(-7, 4) is -3, from n = -1. A
   zero y or an infinite x gives NaN. */
float fmodf(float x, float y) VORN_NOTHROW;
long double fmodl(long double x, long double y) VORN_NOTHROW;
VORN_FORMS(double(double, double)) __libm_fmod, __libm_fmod_ex, __libm_fmod_e7, __bwr_fmod,
    *__libm_fmod_chosen_core_func;
VORN_FORMS(float(float, float)) __libm_fmodf, __libm_fmodf_ex, __libm_fmodf_e7, __bwr_fmodf,
    *__libm_fmodf_chosen_core_func;

/* x - n * y, with n the integer nearest to x / y, ties to even. */
double remainder(double x, double y) VORN_NOTHROW;
/* The result can be opposite in sign to x and is at most half of y in magnitude: for 7 and 4 the
   quotient 1.75 gives n = 2 and the result -1. For 6 and 4 the quotient 1.5 is a tie, n is 2 and
   the result -2. */
float remainderf(float x, float y) VORN_NOTHROW;
long double remainderl(long double x, long double y) VORN_NOTHROW;
VORN_FORMS(double(double, double)) __libm_remainder, __libm_remainder_ex, __libm_remainder_e7,
    __bwr_remainder, *__libm_remainder_chosen_core_func;
VORN_FORMS(float(float, float)) __libm_remainderf, __libm_remainderf_ex, __libm_remainderf_e7,
    __bwr_remainderf, *__libm_remainderf_chosen_core_func;

/* remainder(x, y), storing the low 31 bits of n, with the sign of x / y. */
double remquo(double x, double y, int* quotient) VORN_NOTHROW;
/* For 7 and 4 it returns -1 and stores 2. The stored bits are enough to pick an octant when
   reducing an angle, but they are not the full quotient when that is large. */
float remquof(float x, float y, int* quotient) VORN_NOTHROW;
long double remquol(long double x, long double y, int* quotient) VORN_NOTHROW;
VORN_FORMS(double(double, double, int*)) __libm_remquo, __libm_remquo_ex, __bwr_remquo;
VORN_FORMS(float(float, float, int*)) __libm_remquof, __libm_remquof_ex, __bwr_remquof;

/* Fused multiply-add */

/* x * y + z, rounded once. */
double fma(double x, double y, double z) VORN_NOTHROW;
/* The product is not rounded before the addition. In double, with x = 1 + 2^-52, fma(x, x, -(1 +
   2^-51)) keeps the 2^-104 that a separate multiplication and addition would lose, giving 0. */
float fmaf(float x, float y, float z) VORN_NOTHROW;
long double fmal(long double x, long double y, long double z) VORN_NOTHROW;
VORN_FORMS(double(double, double, double)) __libm_fma, __libm_fma_ex, __libm_fma_e7, __libm_fma_l9,
    __bwr_fma, *__libm_fma_chosen_core_func;
VORN_FORMS(float(float, float, float)) __libm_fmaf, __libm_fmaf_ex, __libm_fmaf_e7, __libm_fmaf_l9,
    __bwr_fmaf, *__libm_fmaf_chosen_core_func;

/* Binary16 */

/* The float encoding of each binary16 pattern; a NaN becomes a quiet one with the same payload. */
extern const unsigned int half_to_float_table[65536];

/* The entry of half_to_float_table, adding 1 to *flags for a signalling NaN. */
unsigned int AVX_Half2Float(unsigned int* flags, unsigned int half);

/* The half nearest to x, ties to even, raising nothing. */
unsigned short _fast_cvtss_sh(float x);
#if defined(__GNUC__)
/* Vector types are a compiler extension, hence the guard. This one holds four floats in 16 bytes;
   vorn_half8 holds eight 16-bit patterns, so four converted floats fill only half of it. */
typedef float vorn_float4 __attribute__((__vector_size__(16)));
typedef unsigned short vorn_half8 __attribute__((__vector_size__(16)));
vorn_half8 _mm_fast_cvtps_ph(vorn_float4 x);
#if defined(__AVX__)
/* Needs AVX because a 32-byte vector is passed in a different way when AVX is off, and caller and
   callee must agree. Its eight floats convert to exactly the eight lanes of vorn_half8. */
typedef float vorn_float8 __attribute__((__vector_size__(32)));
vorn_half8 _mm256_fast_cvtps_ph(vorn_float8 x);
#endif
#endif

/* The library also exports _cvtsh_ss, _cvtss_sh, _mm_cvtph_ps, _mm256_cvtph_ps, _mm_cvtps_ph and
   _mm256_cvtps_ph, which <immintrin.h> declares as its own functions. The half of _cvtsh_ss and
   the rounding operand of the encoders travel in EAX. */

/* One operation that raises an exception: 0 denormal, 1 underflow, 2 overflow, 3 invalid, 4
   inexact (with underflow). The second form uses the AVX encodings. */
void __float16_dummy(int kind);
void __float16_dummy_avx(int kind);

VORN_END_DECLARATIONS

#endif
