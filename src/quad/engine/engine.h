// The binary128 engine: a function settles its special operands by a list of actions, unpacks the
// others, computes with 128-bit fractions in integer arithmetic, and rounds once as it packs.
#pragma once

#include "quad/engine/actions.h"
#include "quad/engine/constants_tables.h"
#include "quad/engine/divide.h"
#include "quad/engine/exception.h"
#include "quad/engine/kernels.h"
#include "quad/engine/packing.h"
#include "quad/engine/polynomial.h"
#include "quad/engine/value.h"
