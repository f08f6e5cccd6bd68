/* Exact operations, roots, integer powers and special functions in binary128. */
#ifndef VORN_QUAD_H
#define VORN_QUAD_H

#include "base.h"

VORN_BEGIN_DECLARATIONS

/* Exact operations and predicates */

vorn_quad __ceilq(vorn_quad x) VORN_NOTHROW;
vorn_quad __floorq(vorn_quad x) VORN_NOTHROW;
vorn_quad __truncq(vorn_quad x) VORN_NOTHROW;
vorn_quad __roundq(vorn_quad x) VORN_NOTHROW;
vorn_quad __nearbyintq(vorn_quad x) VORN_NOTHROW;
vorn_quad __rintq(vorn_quad x) VORN_NOTHROW;
vorn_quad __modfq(vorn_quad x, vorn_quad* integral) VORN_NOTHROW;

/* Roots, remainders and powers */

/* Special functions */

VORN_END_DECLARATIONS

#endif
