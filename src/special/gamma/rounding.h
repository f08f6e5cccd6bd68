// The gamma functions round to nearest on the way, and only their last operations as the caller
// does. Each is a template that is instantiated twice, so that the usual case changes no mode.
#pragma once

#include "fp/modes.h"

namespace vorn::special::gamma {

// How everything but the last operations is rounded.
enum class Inner : uint8_t { as_found, to_nearest };

template <Inner inner, auto body, class... Arguments>
VORN_INLINE auto compute(const Arguments&... arguments) {
  if constexpr (inner == Inner::to_nearest)
    return fp::call_in<fp::Mode::nearest>(body, arguments...);
  else
    return body(arguments...);
}

}  // namespace vorn::special::gamma
