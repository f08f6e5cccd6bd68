/* Powers, roots and compound interest. */
#ifndef VORN_POWER_H
#define VORN_POWER_H

#include "base.h"

VORN_BEGIN_DECLARATIONS

/* Powers */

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

/* Compound interest */

VORN_END_DECLARATIONS

#endif
