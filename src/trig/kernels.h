// What the circular functions offer the families built on them. Another family includes this
// header and no other of this one.
#pragma once

#include "trig/kernels/kernels.h"  // sines and cosines to more than working precision
#include "trig/radians/pi32.h"     // the nodes of sin and cos at multiples of pi/32
#include "trig/radians/sincos.h"   // a sine and a cosine together, in working precision
