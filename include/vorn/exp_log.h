/* Exponentials and logarithms. */
#ifndef VORN_EXP_LOG_H
#define VORN_EXP_LOG_H

#include "base.h"

VORN_BEGIN_DECLARATIONS

/* Exponentials */

double exp(double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_exp, __libm_exp_ex, __libm_exp_e7, __libm_exp_l9, __libm_exp_z0,
    *__libm_exp_chosen_core_func, __bwr_exp;

float expf(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_expf, __libm_expf_ex, __libm_expf_e7, __libm_expf_l9,
    *__libm_expf_chosen_core_func, __bwr_expf;

long double expl(long double x) VORN_NOTHROW;
VORN_FORMS(long double(long double)) __libm_expl, __libm_expl_ex;

double exp2(double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_exp2, __libm_exp2_ex, __libm_exp2_e7, __libm_exp2_l9,
    __libm_exp2_z0, *__libm_exp2_chosen_core_func, __bwr_exp2;

float exp2f(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_exp2f, __libm_exp2f_ex, __libm_exp2f_e7, __libm_exp2f_l9,
    __libm_exp2f_z0, *__libm_exp2f_chosen_core_func, __bwr_exp2f;

long double exp2l(long double x) VORN_NOTHROW;
VORN_FORMS(long double(long double)) __libm_exp2l, __libm_exp2l_ex;

/* 10^x. __bwr_exp10 and __bwr_exp10f report neither overflow nor underflow. */
double exp10(double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_exp10, __libm_exp10_ex, __libm_exp10_e7,
    *__libm_exp10_chosen_core_func, __bwr_exp10;

float exp10f(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_exp10f, __libm_exp10f_ex, __libm_exp10f_e7,
    *__libm_exp10f_chosen_core_func, __bwr_exp10f;

long double exp10l(long double x) VORN_NOTHROW;
VORN_FORMS(long double(long double)) __libm_exp10l, __libm_exp10l_ex;

double expm1(double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_expm1, __libm_expm1_ex, __libm_expm1_e7, __libm_expm1_l9,
    *__libm_expm1_chosen_core_func, __bwr_expm1;

float expm1f(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_expm1f, __libm_expm1f_ex, __libm_expm1f_e7,
    *__libm_expm1f_chosen_core_func, __bwr_expm1f;

long double expm1l(long double x) VORN_NOTHROW;

/* Logarithms */

VORN_END_DECLARATIONS

#endif
