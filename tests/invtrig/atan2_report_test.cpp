/*
 * Checks the order in which the atan2 functions hand their two arguments to the error hook. Each
 * form is called with y = 0 and x = -0 in mode 1, so the sign of the record's first argument, kept
 * in `first_was_negative`, tells which one came first.
 */
#include <gtest/gtest.h>
#include <vorn/errors.h>

#include "support/machine.h"
#include "support/registry.h"

namespace vorn::test {
namespace {

bool first_was_negative = false;

template <class Record>
int note_first_argument(Record* record) {
  first_was_negative = fp::sign_bit(record->arg1);
  return 1;
}

// Hooks may rely on the order, odd as it is.
TEST(Atan2Report, SomeFormsHandOverXFirst) {
  _LIB_VERSIONVORN = 1;
  __libm_setusermatherrf(note_first_argument);
  __libm_setusermatherr(note_first_argument);
  __libm_setusermatherrl(note_first_argument);

  const std::pair<const char*, bool> x_comes_first[] = {
      {"atan2", false},  {"atan2f", false}, {"atan2l", true},   {"atan2d", false},
      {"atan2df", true}, {"atan2dl", true}, {"atan2pi", false}, {"atan2pif", false}};
  for (const auto& [name, expected] : x_comes_first) {
    const Function& function = function_named(name);
    const Kind kind = function.signature.inputs[0];
    for (const Form& form : function.forms()) {
      // Preset to the wrong answer, so a form that never calls the hook fails.
      first_was_negative = !expected;
      call(form.address, function.signature, {Value::parse("0", kind), Value::parse("-0", kind)});
      EXPECT_EQ(first_was_negative, expected) << form.name;
    }
  }

  // There is no fixture here, so the hooks and the mode are put back by hand for later tests.
  __libm_setusermatherrf(nullptr);
  __libm_setusermatherr(nullptr);
  __libm_setusermatherrl(nullptr);
  _LIB_VERSIONVORN = 3;
}

}  // namespace
}  // namespace vorn::test
