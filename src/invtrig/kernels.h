// What the inverse circular functions offer the families built on them. Another family includes
// this header and no other of this one.
#pragma once

#include "invtrig/angles.h"          // pi and the factors between units of angle, as pairs
#include "invtrig/atan/kernels.h"    // atan2 of operands in extra precision
#include "invtrig/atan/quadrants.h"  // the signs of arctangents and the angles of special points
