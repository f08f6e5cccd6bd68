/* Trigonometric functions and their inverses in binary128. */
#ifndef VORN_QUAD_TRIG_H
#define VORN_QUAD_TRIG_H

#include "base.h"

VORN_BEGIN_DECLARATIONS

/* Sine, cosine, tangent and cotangent */

vorn_quad __sinq(vorn_quad x) VORN_NOTHROW;
VORN_FORMS(vorn_quad(vorn_quad)) __libm___sinq_ex, __libm___sinq_e7,
    *__libm___sinq_chosen_core_func;

vorn_quad __cosq(vorn_quad x) VORN_NOTHROW;
VORN_FORMS(vorn_quad(vorn_quad)) __libm___cosq_ex, __libm___cosq_e7,
    *__libm___cosq_chosen_core_func;

/* Stores sin x and then cos x. */
void __sincosq(vorn_quad x, vorn_quad* sin_x, vorn_quad* cos_x) VORN_NOTHROW;
VORN_FORMS(void(vorn_quad, vorn_quad*, vorn_quad*)) __libm___sincosq_ex, __libm___sincosq_e7,
    *__libm___sincosq_chosen_core_func;

vorn_quad __tanq(vorn_quad x) VORN_NOTHROW;
VORN_FORMS(vorn_quad(vorn_quad)) __libm___tanq_ex, __libm___tanq_e7,
    *__libm___tanq_chosen_core_func;

/* 1 / tan x. */
vorn_quad __cotq(vorn_quad x) VORN_NOTHROW;
VORN_FORMS(vorn_quad(vorn_quad)) __libm___cotq_ex, __libm___cotq_e7,
    *__libm___cotq_chosen_core_func;

/* The sine of x degrees. */
vorn_quad __sindq(vorn_quad x) VORN_NOTHROW;
VORN_FORMS(vorn_quad(vorn_quad)) __libm___sindq_ex, __libm___sindq_e7,
    *__libm___sindq_chosen_core_func;

/* The cosine of x degrees. */
vorn_quad __cosdq(vorn_quad x) VORN_NOTHROW;
VORN_FORMS(vorn_quad(vorn_quad)) __libm___cosdq_ex, __libm___cosdq_e7,
    *__libm___cosdq_chosen_core_func;

/* Stores the sine and then the cosine of x degrees. */
void __sincosdq(vorn_quad x, vorn_quad* sin_x, vorn_quad* cos_x) VORN_NOTHROW;
VORN_FORMS(void(vorn_quad, vorn_quad*, vorn_quad*)) __libm___sincosdq_ex, __libm___sincosdq_e7,
    *__libm___sincosdq_chosen_core_func;

/* The tangent of x degrees. */
vorn_quad __tandq(vorn_quad x) VORN_NOTHROW;
VORN_FORMS(vorn_quad(vorn_quad)) __libm___tandq_ex, __libm___tandq_e7,
    *__libm___tandq_chosen_core_func;

/* The cotangent of x degrees. */
vorn_quad __cotdq(vorn_quad x) VORN_NOTHROW;
VORN_FORMS(vorn_quad(vorn_quad)) __libm___cotdq_ex, __libm___cotdq_e7,
    *__libm___cotdq_chosen_core_func;

/* Inverses */

vorn_quad __asinq(vorn_quad x) VORN_NOTHROW;
VORN_FORMS(vorn_quad(vorn_quad)) __libm___asinq_ex, __libm___asinq_e7,
    *__libm___asinq_chosen_core_func;

vorn_quad __acosq(vorn_quad x) VORN_NOTHROW;
VORN_FORMS(vorn_quad(vorn_quad)) __libm___acosq_ex, __libm___acosq_e7,
    *__libm___acosq_chosen_core_func;

vorn_quad __atanq(vorn_quad x) VORN_NOTHROW;
VORN_FORMS(vorn_quad(vorn_quad)) __libm___atanq_ex, __libm___atanq_e7,
    *__libm___atanq_chosen_core_func;

vorn_quad __atan2q(vorn_quad y, vorn_quad x) VORN_NOTHROW;
VORN_FORMS(vorn_quad(vorn_quad, vorn_quad)) __libm___atan2q_ex, __libm___atan2q_e7,
    *__libm___atan2q_chosen_core_func;

/* The arcsine in degrees, from -90 to 90. */
vorn_quad __asindq(vorn_quad x) VORN_NOTHROW;
VORN_FORMS(vorn_quad(vorn_quad)) __libm___asindq_ex, __libm___asindq_e7,
    *__libm___asindq_chosen_core_func;

/* The arccosine in degrees, from 0 to 180. */
vorn_quad __acosdq(vorn_quad x) VORN_NOTHROW;
VORN_FORMS(vorn_quad(vorn_quad)) __libm___acosdq_ex, __libm___acosdq_e7,
    *__libm___acosdq_chosen_core_func;

/* The arctangent in degrees, from -90 to 90. */
vorn_quad __atandq(vorn_quad x) VORN_NOTHROW;
VORN_FORMS(vorn_quad(vorn_quad)) __libm___atandq_ex, __libm___atandq_e7,
    *__libm___atandq_chosen_core_func;

/* atan2(y, x) in degrees, from -180 to 180. */
vorn_quad __atan2dq(vorn_quad y, vorn_quad x) VORN_NOTHROW;
VORN_FORMS(vorn_quad(vorn_quad, vorn_quad)) __libm___atan2dq_ex, __libm___atan2dq_e7,
    __internal_atan2dq, *__libm___atan2dq_chosen_core_func;

/* Another name for __atan2dq. */
vorn_quad __atand2q(vorn_quad y, vorn_quad x) VORN_NOTHROW;
VORN_FORMS(vorn_quad(vorn_quad, vorn_quad)) __libm___atand2q_ex, __libm___atand2q_e7,
    *__libm___atand2q_chosen_core_func;

VORN_END_DECLARATIONS

#endif
