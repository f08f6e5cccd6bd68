// The engine's own error reports. They set errno and raise a flag, and know nothing of the error
// modes, hooks and messages of frame/report.h.
#pragma once

#include "fp/bits.h"

namespace vorn::quad::engine {

// The codes that the library's own functions report: the named rows of quad/engine/codes.def.
enum class Code : uint8_t {
  none = 0,  // for an error that cannot occur
#define VORN_ENGINE_CODE(code, name, ...) name = code,
#define VORN_ENGINE_ROW(...)
#include "quad/engine/codes.def"
#undef VORN_ENGINE_ROW
#undef VORN_ENGINE_CODE
};

// A few codes set errno even where it is waived.
enum class Errno : bool { set, waived };

// Reports an error and returns the value to deliver, which for an underflow is `computed`.
VORN_RARE Quad report(Code code, Quad computed, Errno use = Errno::set);

}  // namespace vorn::quad::engine
