/* Hyperbolic functions and their inverses. */
#ifndef VORN_HYPERBOLIC_H
#define VORN_HYPERBOLIC_H

#include "base.h"

/* Declares the hyperbolic sine, cosine and tangent, a combined sine and cosine, and the three
   inverses. Each function has public names for double, float and long double, followed by a
   VORN_FORMS list of functions with the same type. The double and float lists also declare a
   pointer variable through which one such function can be called; the long double lists have none. */
VORN_BEGIN_DECLARATIONS

/* Sine, cosine and tangent */

double sinh(double x) VORN_NOTHROW;
/* The result overflows only above about 710.47, a little later than exp, because of the division
   by two. Computing (e^x - e^-x) / 2 directly would overflow too early and would cancel for small
   x. */
VORN_FORMS(double(double)) __libm_sinh, __libm_sinh_ex, __libm_sinh_e7, __libm_sinh_l9,
    *__libm_sinh_chosen_core_func, __bwr_sinh;

float sinhf(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_sinhf, __libm_sinhf_ex, __libm_sinhf_e7, __libm_sinhf_l9,
    *__libm_sinhf_chosen_core_func, __bwr_sinhf;

long double sinhl(long double x) VORN_NOTHROW;
VORN_FORMS(long double(long double)) __libm_sinhl, __libm_sinhl_ex;

/* Even in x and at least 1, so cosh(0) is 1 and both infinities give +infinity. */
double cosh(double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_cosh, __libm_cosh_ex, __libm_cosh_e7, __libm_cosh_l9,
    *__libm_cosh_chosen_core_func, __bwr_cosh;

float coshf(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_coshf, __libm_coshf_ex, __libm_coshf_e7, __libm_coshf_l9,
    *__libm_coshf_chosen_core_func, __bwr_coshf;

long double coshl(long double x) VORN_NOTHROW;
VORN_FORMS(long double(long double)) __libm_coshl, __libm_coshl_ex;

/* sinh x and cosh x, stored in that order. */
void sinhcosh(double x, double* sinh_out, double* cosh_out) VORN_NOTHROW;
/* There is no return value, so both results come back through the pointers, which must refer to
   two separate objects; with one address for both, one result would overwrite the other. For x = 0
   the stored values are 0 and 1. */
VORN_FORMS(void(double, double*, double*)) __libm_sinhcosh, __libm_sinhcosh_ex, __libm_sinhcosh_e7,
    __bwr_sinhcosh, *__libm_sinhcosh_chosen_core_func;

void sinhcoshf(float x, float* sinh_out, float* cosh_out) VORN_NOTHROW;
VORN_FORMS(void(float, float*, float*)) __libm_sinhcoshf, __libm_sinhcoshf_ex, __libm_sinhcoshf_e7,
    __bwr_sinhcoshf, *__libm_sinhcoshf_chosen_core_func;

void sinhcoshl(long double x, long double* sinh_out, long double* cosh_out) VORN_NOTHROW;
VORN_FORMS(void(long double, long double*, long double*)) __libm_sinhcoshl, __libm_sinhcoshl_ex;

/* Approaches 1 in magnitude and does not overflow. At x = 20 the gap 2e^-40 is below half a unit
   in the last place, so the default rounding gives exactly 1. */
double tanh(double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_tanh, __libm_tanh_ex, __libm_tanh_e7, __libm_tanh_l9,
    *__libm_tanh_chosen_core_func, __bwr_tanh;

float tanhf(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_tanhf, __libm_tanhf_ex, __libm_tanhf_e7, __libm_tanhf_l9,
    *__libm_tanhf_chosen_core_func, __bwr_tanhf;

long double tanhl(long double x) VORN_NOTHROW;
VORN_FORMS(long double(long double)) __libm_tanhl, __libm_tanhl_ex;

/* Inverses */

double asinh(double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_asinh, __libm_asinh_ex, __libm_asinh_e7, __libm_asinh_l9,
    __libm_asinh_z0, *__libm_asinh_chosen_core_func, __bwr_asinh;

/* Defined for the whole real line and odd. The textbook log(x + sqrt(x^2 + 1)) is a poor
   replacement: x^2 can overflow, and for large negative x the sum cancels. */
float asinhf(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_asinhf, __libm_asinhf_ex, __libm_asinhf_e7, __libm_asinhf_l9,
    __libm_asinhf_z0, *__libm_asinhf_chosen_core_func, __bwr_asinhf;

long double asinhl(long double x) VORN_NOTHROW;
VORN_FORMS(long double(long double)) __libm_asinhl, __libm_asinhl_ex;

/* The domain starts at 1, where the result is 0; anything below gives NaN. The result is never
   negative, so acosh(cosh(x)) returns |x|, not x. */
double acosh(double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_acosh, __libm_acosh_ex, __libm_acosh_e7, __libm_acosh_l9,
    __libm_acosh_z0, *__libm_acosh_chosen_core_func, __bwr_acosh;

float acoshf(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_acoshf, __libm_acoshf_ex, __libm_acoshf_e7, __libm_acoshf_l9,
    __libm_acoshf_z0, *__libm_acoshf_chosen_core_func, __bwr_acoshf;

long double acoshl(long double x) VORN_NOTHROW;
VORN_FORMS(long double(long double)) __libm_acoshl, __libm_acoshl_ex;

/* The domain is [-1, 1]. The ends give infinities with the sign of x, and anything beyond gives
   NaN. Inside, the value is half of log((1 + x) / (1 - x)): for 0.5 that is log(3) / 2, about
   0.5493. */
double atanh(double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_atanh, __libm_atanh_ex, __libm_atanh_e7, __libm_atanh_l9,
    *__libm_atanh_chosen_core_func, __bwr_atanh;

float atanhf(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_atanhf, __libm_atanhf_ex, __libm_atanhf_e7, __libm_atanhf_l9,
    *__libm_atanhf_chosen_core_func, __bwr_atanhf;

long double atanhl(long double x) VORN_NOTHROW;
VORN_FORMS(long double(long double)) __libm_atanhl, __libm_atanhl_ex;

VORN_END_DECLARATIONS

#endif
