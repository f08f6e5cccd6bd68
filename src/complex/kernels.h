// What the complex functions offer the families built on them. Another family includes this
// header and no other of this one.
#pragma once

#include "complex/parts.h"            // the complex types and the steps round every function
#include "complex/quad/arithmetic.h"  // binary128 arithmetic through the runtime, with exact steps
