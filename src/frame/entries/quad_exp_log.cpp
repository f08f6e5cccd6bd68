// The entry points of the binary128 exponentials, logarithms, powers and hyperbolic functions.
#include <vorn/quad_exp_log.h>

#include "frame/dispatch.h"

// Exponentials and hyperbolic functions
VORN_DISPATCHED_ALONE(__expq, vorn_quad(vorn_quad), ex_e7);
VORN_DISPATCHED_ALONE(__exp2q, vorn_quad(vorn_quad), ex_e7);
VORN_DISPATCHED_ALONE(__exp10q, vorn_quad(vorn_quad), ex_e7);
VORN_DISPATCHED_ALONE(__expm1q, vorn_quad(vorn_quad), ex_e7);
VORN_DISPATCHED_ALONE(__sinhq, vorn_quad(vorn_quad), ex_e7);
VORN_DISPATCHED_ALONE(__coshq, vorn_quad(vorn_quad), ex_e7);
VORN_DISPATCHED_ALONE(__sinhcoshq, void(vorn_quad, vorn_quad*, vorn_quad*), ex_e7);
VORN_DISPATCHED_ALONE(__tanhq, vorn_quad(vorn_quad), ex_e7);

// Logarithms and inverse hyperbolic functions
VORN_DISPATCHED_ALONE(__logq, vorn_quad(vorn_quad), ex_e7);
VORN_DISPATCHED_ALONE(__log2q, vorn_quad(vorn_quad), ex_e7);
VORN_DISPATCHED_ALONE(__log10q, vorn_quad(vorn_quad), ex_e7);
VORN_DISPATCHED_ALONE(__log1pq, vorn_quad(vorn_quad), ex_e7);
VORN_DISPATCHED_ALONE(__asinhq, vorn_quad(vorn_quad), ex_e7);
VORN_DISPATCHED_ALONE(__acoshq, vorn_quad(vorn_quad), ex_e7);
VORN_DISPATCHED_ALONE(__atanhq, vorn_quad(vorn_quad), ex_e7);

// Powers and roots
VORN_DISPATCHED_ALONE(__powq, vorn_quad(vorn_quad, vorn_quad), ex_e7);
VORN_DISPATCHED_ALONE(__compoundq, vorn_quad(vorn_quad, vorn_quad), ex_e7);
VORN_DISPATCHED_ALONE(__annuityq, vorn_quad(vorn_quad, vorn_quad), ex_e7);
VORN_DISPATCHED_ALONE(__cbrtq, vorn_quad(vorn_quad), ex_e7);
VORN_DISPATCHED_ALONE(__invsqrtq, vorn_quad(vorn_quad), ex_e7);
VORN_DISPATCHED_ALONE(__hypotq, vorn_quad(vorn_quad, vorn_quad), ex_e7);
