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

/* Logarithms and inverse hyperbolic functions */

/* Powers and roots */

VORN_END_DECLARATIONS

#endif
