/* Powers, roots and compound interest. */
#ifndef VORN_POWER_H
#define VORN_POWER_H

#include "base.h"

VORN_BEGIN_DECLARATIONS

/* Powers */

double pow(double x, double y) VORN_NOTHROW;
VORN_FORMS(double(double, double)) __libm_pow, __libm_pow_ex, __libm_pow_e7, __libm_pow_l9,
    __bwr_pow, *__libm_pow_chosen_core_func;

float powf(float x, float y) VORN_NOTHROW;
VORN_FORMS(float(float, float)) __libm_powf, __libm_powf_ex, __libm_powf_e7, __libm_powf_l9,
    __bwr_powf, *__libm_powf_chosen_core_func;

long double powl(long double x, long double y) VORN_NOTHROW;
VORN_FORMS(long double(long double, long double)) __libm_powl, __libm_powl_ex;

/* x^y as exp(y * log(x)): a negative x, 0^0, infinity^0 and 1^infinity give NaN. */
double powr(double x, double y) VORN_NOTHROW;
VORN_FORMS(double(double, double)) __libm_powr, __libm_powr_ex, __libm_powr_l9, __bwr_powr,
    *__libm_powr_chosen_core_func;

float powrf(float x, float y) VORN_NOTHROW;
VORN_FORMS(float(float, float)) __libm_powrf, __libm_powrf_ex, __libm_powrf_l9, __bwr_powrf,
    *__libm_powrf_chosen_core_func;

/* Roots */

double sqrt(double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_sqrt, __libm_sqrt_ex, __bwr_sqrt;

float sqrtf(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_sqrtf, __libm_sqrtf_ex, __libm_sqrtf_e7, __bwr_sqrtf,
    *__libm_sqrtf_chosen_core_func;

long double sqrtl(long double x) VORN_NOTHROW;
VORN_FORMS(long double(long double)) __libm_sqrtl, __libm_sqrtl_ex;

/* 1/sqrt(x). It never sets errno. */
double invsqrt(double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_invsqrt, __libm_invsqrt_ex, __bwr_invsqrt;

float invsqrtf(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_invsqrtf, __libm_invsqrtf_ex, __bwr_invsqrtf;

long double invsqrtl(long double x) VORN_NOTHROW;
VORN_FORMS(long double(long double)) __libm_invsqrtl, __libm_invsqrtl_ex;

double cbrt(double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_cbrt, __libm_cbrt_ex, __libm_cbrt_e7, __libm_cbrt_l9,
    __libm_cbrt_z0, __bwr_cbrt, *__libm_cbrt_chosen_core_func;

float cbrtf(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_cbrtf, __libm_cbrtf_ex, __libm_cbrtf_e7, __libm_cbrtf_l9,
    __bwr_cbrtf, *__libm_cbrtf_chosen_core_func;

long double cbrtl(long double x) VORN_NOTHROW;
VORN_FORMS(long double(long double)) __libm_cbrtl, __libm_cbrtl_ex;

double hypot(double x, double y) VORN_NOTHROW;
VORN_FORMS(double(double, double)) __libm_hypot, __libm_hypot_ex, __libm_hypot_e7, __bwr_hypot,
    *__libm_hypot_chosen_core_func;

float hypotf(float x, float y) VORN_NOTHROW;
VORN_FORMS(float(float, float)) __libm_hypotf, __libm_hypotf_ex, __libm_hypotf_e7, __bwr_hypotf,
    *__libm_hypotf_chosen_core_func;

long double hypotl(long double x, long double y) VORN_NOTHROW;
VORN_FORMS(long double(long double, long double)) __libm_hypotl, __libm_hypotl_ex;

/* |x|^(2/3) */
double pow2o3(double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_pow2o3, __libm_pow2o3_ex, __libm_pow2o3_l9, __bwr_pow2o3,
    *__libm_pow2o3_chosen_core_func;

float pow2o3f(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_pow2o3f, __libm_pow2o3f_ex, __libm_pow2o3f_l9, __bwr_pow2o3f,
    *__libm_pow2o3f_chosen_core_func;

/* x^(3/2), for x >= 0. */
double pow3o2(double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_pow3o2, __libm_pow3o2_ex, __libm_pow3o2_l9, __bwr_pow3o2,
    *__libm_pow3o2_chosen_core_func;

float pow3o2f(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_pow3o2f, __libm_pow3o2f_ex, __libm_pow3o2f_l9, __bwr_pow3o2f,
    *__libm_pow3o2f_chosen_core_func;

/* Compound interest */

/* (1 + x)^n: what a capital of 1 grows to in n periods at the rate x >= -1. */
double compound(double x, double n) VORN_NOTHROW;
VORN_FORMS(double(double, double)) __libm_compound, __libm_compound_ex, __bwr_compound;

float compoundf(float x, float n) VORN_NOTHROW;
VORN_FORMS(float(float, float)) __libm_compoundf, __libm_compoundf_ex, __bwr_compoundf;

long double compoundl(long double x, long double n) VORN_NOTHROW;

/* (1 - (1 + x)^-n) / x: the present value of n payments of 1 at the rate x >= -1. */
double annuity(double x, double n) VORN_NOTHROW;
VORN_FORMS(double(double, double)) __libm_annuity, __libm_annuity_ex, __bwr_annuity;

float annuityf(float x, float n) VORN_NOTHROW;
VORN_FORMS(float(float, float)) __libm_annuityf, __libm_annuityf_ex, __bwr_annuityf;

long double annuityl(long double x, long double n) VORN_NOTHROW;

VORN_END_DECLARATIONS

#endif
