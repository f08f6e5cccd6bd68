// The entry points of the binary128 circular functions and their inverses.
#include <vorn/quad_trig.h>

#include "frame/dispatch.h"

// Sine, cosine, tangent and cotangent
VORN_DISPATCHED_ALONE(__sinq, vorn_quad(vorn_quad), ex_e7);
VORN_DISPATCHED_ALONE(__cosq, vorn_quad(vorn_quad), ex_e7);
VORN_DISPATCHED_ALONE(__sincosq, void(vorn_quad, vorn_quad*, vorn_quad*), ex_e7);
VORN_DISPATCHED_ALONE(__tanq, vorn_quad(vorn_quad), ex_e7);
VORN_DISPATCHED_ALONE(__cotq, vorn_quad(vorn_quad), ex_e7);
VORN_DISPATCHED_ALONE(__sindq, vorn_quad(vorn_quad), ex_e7);
VORN_DISPATCHED_ALONE(__cosdq, vorn_quad(vorn_quad), ex_e7);
VORN_DISPATCHED_ALONE(__sincosdq, void(vorn_quad, vorn_quad*, vorn_quad*), ex_e7);
VORN_DISPATCHED_ALONE(__tandq, vorn_quad(vorn_quad), ex_e7);
VORN_DISPATCHED_ALONE(__cotdq, vorn_quad(vorn_quad), ex_e7);

// Inverses
VORN_DISPATCHED_ALONE(__asinq, vorn_quad(vorn_quad), ex_e7);
VORN_DISPATCHED_ALONE(__acosq, vorn_quad(vorn_quad), ex_e7);
VORN_DISPATCHED_ALONE(__atanq, vorn_quad(vorn_quad), ex_e7);
VORN_DISPATCHED_ALONE(__atan2q, vorn_quad(vorn_quad, vorn_quad), ex_e7);
VORN_DISPATCHED_ALONE(__asindq, vorn_quad(vorn_quad), ex_e7);
VORN_DISPATCHED_ALONE(__acosdq, vorn_quad(vorn_quad), ex_e7);
VORN_DISPATCHED_ALONE(__atandq, vorn_quad(vorn_quad), ex_e7);
VORN_DISPATCHED_ALONE(__atan2dq, vorn_quad(vorn_quad, vorn_quad), ex_e7);
VORN_DISPATCHED_ALONE(__atand2q, vorn_quad(vorn_quad, vorn_quad), ex_e7);
