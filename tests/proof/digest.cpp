// Prints a digest of the results of every function in every rounding direction, a line each, so
// that two processors or two builds can be compared with diff. All NaNs count as one.
//
//   vorn_digest                        every form that the processor can run
//   vorn_digest reproducible [level]   only the __bwr_ entries, at that feature level if one is
//   given
#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "support/machine.h"
#include "support/registry.h"

namespace vorn::test {
namespace {

constexpr int calls = 3000;

// Unnormals and their kin are not numbers of the format, so no result is promised for them.
bool is_canonical(const Value& value) {
  return value.is_nan() ? !value.kind.stores_leading_bit() || value.bits >> 63 & 1
                        : Value::rounded(value.real(), value.kind) == value;
}

uint64_t mix(uint64_t digest, const Value& value) {
  const uint128_t bits = value.is_nan() ? ~uint128_t{0} : value.bits;
  return Random(Random(digest ^ static_cast<uint64_t>(bits)).next() ^ bits >> 64).next();
}

void print_digests(const Function& function, const std::vector<Form>& forms) {
  Random random(function.name);
  std::vector<Values> arguments(calls);
  for (Values& inputs : arguments) {
    do inputs = function.any_inputs(random);
    while (!std::ranges::all_of(inputs, is_canonical));
  }

  for (const Form& form : forms) {
    for (const Rounding direction : all_directions) {
      uint64_t digest = 0;
      for (const Values& inputs : arguments)
        for (const Value& output :
             call(form.address, function.signature, inputs, {direction}).outputs)
          digest = mix(digest, output);
      std::printf("%s %s %016" PRIx64 "\n", form.name.c_str(), name_of(direction), digest);
    }
  }
}

}  // namespace
}  // namespace vorn::test

int main(int argc, char** argv) {
  using namespace vorn::test;
  if (argc > 2) *static_cast<int*>(symbol("__libm_feature_flag")) = std::atoi(argv[2]);
  for (const Function& function : registry()) {
    std::vector<Form> forms = function.forms();
    if (argc > 1) std::erase_if(forms, [](const Form& f) { return !f.name.starts_with("__bwr_"); });
    if (!forms.empty()) print_digests(function, forms);
  }
}
