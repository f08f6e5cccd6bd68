/* Types and macros that the other headers share. */
#ifndef VORN_BASE_H
#define VORN_BASE_H

#ifdef __cplusplus
#define VORN_BEGIN_DECLARATIONS \
  extern "C" {                  \
  _Pragma("GCC visibility push(default)")
#define VORN_END_DECLARATIONS   \
  _Pragma("GCC visibility pop") \
  }
#else
#define VORN_BEGIN_DECLARATIONS _Pragma("GCC visibility push(default)")
#define VORN_END_DECLARATIONS _Pragma("GCC visibility pop")
#endif

/* As the C library declares its functions, so that both headers can be included. */
#if defined(__cplusplus) && !defined(VORN_BUILDING_LIBRARY)
#define VORN_NOTHROW noexcept
#else
#define VORN_NOTHROW
#endif

/* Declares the further forms of a function f, all of one signature:
 *
 *   __libm_f                   the same as f, under a name that no other library has
 *   __libm_f_ex                the implementation for any x86-64 processor (SSE2)
 *   __libm_f_e7                ... for SSE3
 *   __libm_f_y8                ... for SSE4.1
 *   __libm_f_e9                ... for AVX
 *   __libm_f_l9                ... for AVX2 with FMA and BMI2
 *   __libm_f_z0                the algorithm of _l9 with separate multiplications and additions
 *                              in place of fused ones, for the same processors; f never chooses it
 *   __libm_f_chosen_core_func  after the first call of f, the implementation that it chose
 *   __bwr_f                    gives the same bits on every processor
 */
#define VORN_FORMS(signature) extern __typeof__(signature)

__extension__ typedef __float128 vorn_quad; /* IEEE binary128 */

__extension__ typedef _Complex float vorn_complex_float;
__extension__ typedef _Complex double vorn_complex_double;
__extension__ typedef _Complex long double vorn_complex_long_double;
__extension__ typedef _Complex float __attribute__((mode(TC))) vorn_complex_quad;

#endif
