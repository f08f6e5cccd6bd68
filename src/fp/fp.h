// The primitives under every function of the library.
#pragma once

#include "fp/arithmetic.h"
#include "fp/attributes.h"
#include "fp/barrier.h"
#include "fp/bits.h"
#include "fp/classify.h"
#include "fp/flags.h"
#include "fp/integral.h"
#include "fp/modes.h"
#include "fp/pair.h"
#include "fp/polynomial.h"
#include "fp/registers.h"
#include "fp/scaled.h"
#include "fp/select.h"
