/* Exponentials and logarithms. */
#ifndef VORN_EXP_LOG_H
#define VORN_EXP_LOG_H

#include "base.h"

VORN_BEGIN_DECLARATIONS

/* Exponentials */

double exp(double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_exp, __libm_exp_ex, __libm_exp_e7, __libm_exp_l9, __libm_exp_z0,
    *__libm_exp_chosen_core_func;

float expf(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_expf, __libm_expf_ex, __libm_expf_e7, __libm_expf_l9,
    *__libm_expf_chosen_core_func;

long double expl(long double x) VORN_NOTHROW;
VORN_FORMS(long double(long double)) __libm_expl, __libm_expl_ex;

long double expm1l(long double x) VORN_NOTHROW;

/* Logarithms */

VORN_END_DECLARATIONS

#endif
