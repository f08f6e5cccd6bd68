// Faults that the property test finds and that are not mended yet. Each is a defect, not a
// convention: its line goes when the fault is mended, and a convention belongs in its row's
// exceptions instead.
#pragma once

#include <vector>

#include "support/registry.h"

namespace vorn::test {

struct Unmended {
  const char* function;
  Property property;
  const char* variants;  // as in Exception: empty for all
  const char* fault;
  bool only_directed = false;
};

const std::vector<Unmended>& unmended();

}  // namespace vorn::test
