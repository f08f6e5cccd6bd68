/* Exponentials, logarithms, powers and hyperbolic functions in binary128. */
#ifndef VORN_QUAD_EXP_LOG_H
#define VORN_QUAD_EXP_LOG_H

#include "base.h"

VORN_BEGIN_DECLARATIONS

/* Exponentials and hyperbolic functions */

vorn_quad __expq(vorn_quad x) VORN_NOTHROW;
VORN_FORMS(vorn_quad(vorn_quad)) __libm___expq_ex, __libm___expq_e7,
    *__libm___expq_chosen_core_func;

vorn_quad __exp2q(vorn_quad x) VORN_NOTHROW;
VORN_FORMS(vorn_quad(vorn_quad)) __libm___exp2q_ex, __libm___exp2q_e7,
    *__libm___exp2q_chosen_core_func;

/* 10 to the power x. */
vorn_quad __exp10q(vorn_quad x) VORN_NOTHROW;
VORN_FORMS(vorn_quad(vorn_quad)) __libm___exp10q_ex, __libm___exp10q_e7,
    *__libm___exp10q_chosen_core_func;

vorn_quad __expm1q(vorn_quad x) VORN_NOTHROW;
VORN_FORMS(vorn_quad(vorn_quad)) __libm___expm1q_ex, __libm___expm1q_e7,
    *__libm___expm1q_chosen_core_func;

vorn_quad __sinhq(vorn_quad x) VORN_NOTHROW;
VORN_FORMS(vorn_quad(vorn_quad)) __libm___sinhq_ex, __libm___sinhq_e7,
    *__libm___sinhq_chosen_core_func;

vorn_quad __coshq(vorn_quad x) VORN_NOTHROW;
VORN_FORMS(vorn_quad(vorn_quad)) __libm___coshq_ex, __libm___coshq_e7,
    *__libm___coshq_chosen_core_func;

/* Stores sinh x and then cosh x. */
void __sinhcoshq(vorn_quad x, vorn_quad* sinh_x, vorn_quad* cosh_x) VORN_NOTHROW;
VORN_FORMS(void(vorn_quad, vorn_quad*, vorn_quad*)) __libm___sinhcoshq_ex, __libm___sinhcoshq_e7,
    *__libm___sinhcoshq_chosen_core_func;

vorn_quad __tanhq(vorn_quad x) VORN_NOTHROW;
VORN_FORMS(vorn_quad(vorn_quad)) __libm___tanhq_ex, __libm___tanhq_e7,
    *__libm___tanhq_chosen_core_func;

/* Logarithms and inverse hyperbolic functions */

vorn_quad __logq(vorn_quad x) VORN_NOTHROW;
VORN_FORMS(vorn_quad(vorn_quad)) __libm___logq_ex, __libm___logq_e7,
    *__libm___logq_chosen_core_func;

vorn_quad __log2q(vorn_quad x) VORN_NOTHROW;
VORN_FORMS(vorn_quad(vorn_quad)) __libm___log2q_ex, __libm___log2q_e7,
    *__libm___log2q_chosen_core_func;

vorn_quad __log10q(vorn_quad x) VORN_NOTHROW;
VORN_FORMS(vorn_quad(vorn_quad)) __libm___log10q_ex, __libm___log10q_e7,
    *__libm___log10q_chosen_core_func;

vorn_quad __log1pq(vorn_quad x) VORN_NOTHROW;
VORN_FORMS(vorn_quad(vorn_quad)) __libm___log1pq_ex, __libm___log1pq_e7,
    *__libm___log1pq_chosen_core_func;

vorn_quad __asinhq(vorn_quad x) VORN_NOTHROW;
VORN_FORMS(vorn_quad(vorn_quad)) __libm___asinhq_ex, __libm___asinhq_e7,
    *__libm___asinhq_chosen_core_func;

vorn_quad __acoshq(vorn_quad x) VORN_NOTHROW;
VORN_FORMS(vorn_quad(vorn_quad)) __libm___acoshq_ex, __libm___acoshq_e7,
    *__libm___acoshq_chosen_core_func;

vorn_quad __atanhq(vorn_quad x) VORN_NOTHROW;
VORN_FORMS(vorn_quad(vorn_quad)) __libm___atanhq_ex, __libm___atanhq_e7,
    *__libm___atanhq_chosen_core_func;

/* Powers and roots */

vorn_quad __powq(vorn_quad x, vorn_quad y) VORN_NOTHROW;
VORN_FORMS(vorn_quad(vorn_quad, vorn_quad)) __libm___powq_ex, __libm___powq_e7,
    *__libm___powq_chosen_core_func;

/* (1 + x) to the power n. */
vorn_quad __compoundq(vorn_quad x, vorn_quad n) VORN_NOTHROW;
VORN_FORMS(vorn_quad(vorn_quad, vorn_quad)) __libm___compoundq_ex, __libm___compoundq_e7,
    *__libm___compoundq_chosen_core_func;

/* (1 - (1 + x)^-n) / x: the present value of n payments at the rate x. */
vorn_quad __annuityq(vorn_quad x, vorn_quad n) VORN_NOTHROW;
VORN_FORMS(vorn_quad(vorn_quad, vorn_quad)) __libm___annuityq_ex, __libm___annuityq_e7,
    *__libm___annuityq_chosen_core_func;

vorn_quad __cbrtq(vorn_quad x) VORN_NOTHROW;
VORN_FORMS(vorn_quad(vorn_quad)) __libm___cbrtq_ex, __libm___cbrtq_e7,
    *__libm___cbrtq_chosen_core_func;

/* 1 / sqrt(x). */
vorn_quad __invsqrtq(vorn_quad x) VORN_NOTHROW;
VORN_FORMS(vorn_quad(vorn_quad)) __libm___invsqrtq_ex, __libm___invsqrtq_e7,
    *__libm___invsqrtq_chosen_core_func;

vorn_quad __hypotq(vorn_quad x, vorn_quad y) VORN_NOTHROW;
VORN_FORMS(vorn_quad(vorn_quad, vorn_quad)) __libm___hypotq_ex, __libm___hypotq_e7,
    *__libm___hypotq_chosen_core_func;

VORN_END_DECLARATIONS

#endif
