// What the reporter does for each kind of error, in each of the error modes 0 to 3.
#pragma once

#include "fp/bits.h"
#include "frame/messages.h"

namespace vorn::frame {

// The numbers are those that a hook is shown.
enum class ErrorType : uint8_t { domain = 1, sing, overflow, underflow, tloss, ploss };

// A set of actions. They run in the order of this list.
using Actions = uint32_t;

namespace action {

// With no bit set, the reporter leaves the result, the hook and errno alone.
inline constexpr Actions nothing = 0;

// Replace the result by this value,
inline constexpr Actions zero = 1 << 0;
inline constexpr Actions one = 1 << 1;
inline constexpr Actions largest = 1 << 2;
inline constexpr Actions infinity = 1 << 3;
inline constexpr Actions argument = 1 << 4;
// The reporter replaces the result only if one of these bits is set, so a sign bit without a value
// bit has no effect. This is also why zero needs a bit, though the replacement starts from 0 and
// never tests for it.
inline constexpr Actions any_value = zero | one | largest | infinity | argument;

// with this sign.
inline constexpr Actions minus = 1 << 5;
// Taken from the result that the function computed, before it is replaced.
inline constexpr Actions result_sign = 1 << 6;
// The sign is that of the first argument.
inline constexpr Actions argument_sign = 1 << 7;
// Holds only if the first argument is +0, whose encoding is all zeros. Together with
// argument_sign, both zeros give a negative value.
inline constexpr Actions minus_for_plus_zero = 1 << 8;

// Call the hook, and stop if it returns non-zero.
inline constexpr Actions hook = 1 << 9;

// Comes after the hook, so a hook that returns non-zero also suppresses the text.
inline constexpr Actions message = 1 << 10;

// Set errno.
inline constexpr Actions edom = 1 << 11;
inline constexpr Actions erange = 1 << 12;
// Tested on the result after any replacement. A denormal result leaves errno alone, while a zero
// of either sign sets ERANGE.
inline constexpr Actions erange_if_zero = 1 << 13;

}  // namespace action

// The mode indexes by_mode directly, so the reporter turns away any mode outside 0 to 3 first.
inline constexpr int mode_count = 4;

// One set of actions for each mode, in the order 0 to 3. The type is both the number given to the
// hook and the index of the word in the message, so it must match the names in report.cpp.
struct Policy {
  Actions by_mode[mode_count];
  ErrorType type = ErrorType::domain;
  Message message = Message::general;
};

namespace policy {

using namespace action;
using enum ErrorType;

// clang-format off

// Errors that only set errno.
inline constexpr Policy silent              {{nothing, nothing, nothing, nothing}};
inline constexpr Policy always_edom         {{edom,    edom,    edom,    edom}};
inline constexpr Policy edom_from_mode_2    {{nothing, nothing, edom,    edom}};
inline constexpr Policy edom_in_mode_3      {{nothing, nothing, nothing, edom}};
inline constexpr Policy always_erange       {{erange,  erange,  erange,  erange}};
inline constexpr Policy erange_below_mode_3 {{erange,  erange,  erange,  nothing}};
inline constexpr Policy erange_from_mode_2  {{nothing, nothing, erange,  erange}};
inline constexpr Policy erange_in_mode_2    {{nothing, nothing, erange,  nothing}};
inline constexpr Policy erange_in_mode_3    {{nothing, nothing, nothing, erange}};
inline constexpr Policy underflow_in_mode_3 {{nothing, nothing, nothing, erange_if_zero}};
// Mode 2 reports every such underflow, but mode 3 only one that went all the way to zero.
inline constexpr Policy other_base_underflow{{nothing, nothing, erange,  erange_if_zero}};
inline constexpr Policy scaling_underflow   {{erange,  erange,  erange,  erange_if_zero}};

// Errors that never reach a hook.
inline constexpr Policy other_base_overflow{{nothing, nothing, infinity | erange, erange}};
// Mode 2 alone replaces the result, by an infinity of the same sign. The other modes keep what the
// function computed.
inline constexpr Policy interest_overflow{{erange, erange, infinity | result_sign | erange, erange}};
// The zero of mode 2 has no sign action, so a negative result becomes +0 there.
inline constexpr Policy interest_underflow{{erange, erange, zero | erange, erange_if_zero}};

// Domain errors.
inline constexpr Policy plain_domain{{
    hook | message | edom,
    hook | edom,
    edom,
    edom}};
// The result becomes the most negative finite number in mode 0 and minus infinity in mode 1. Modes
// 2 and 3 keep the computed result.
inline constexpr Policy logarithm_domain{{
    minus | largest | hook | message | edom,
    minus | infinity | hook | edom,
    edom,
    edom}};
// Unlike logarithm_domain, mode 2 also gives minus infinity, though without a hook.
inline constexpr Policy bessel_domain{{
    minus | largest | hook | message | edom,
    minus | infinity | hook | edom,
    minus | infinity | edom,
    edom}};
// Mode 1 has no value bit, so its hook is shown the computed result and not a zero.
inline constexpr Policy sqrt_domain{{
    zero | hook | message | edom,
    hook | edom,
    edom,
    edom}};
inline constexpr Policy arc_domain{{
    zero | hook | message | edom,
    zero | hook | edom,
    edom,
    edom}};
// Mode 2 is silent here, while mode 3 sets errno again.
inline constexpr Policy angle_of_zeros{{
    zero | hook | message | edom,
    zero | hook | edom,
    nothing,
    edom}};
// In mode 0 the result is the first argument, bit for bit.
inline constexpr Policy fmod_domain{{
    argument | hook | message | edom,
    hook | edom,
    edom,
    edom}};
// Modes 0 and 1 return the first argument and offer it to the hook, but write no message.
inline constexpr Policy nan_to_zero{{
    argument | hook | edom,
    argument | hook | edom,
    nothing,
    nothing}};
// Mode 1 turns the result into 1 without a hook or errno, so there it is no error at all.
inline constexpr Policy zero_to_zero{{
    zero | hook | message | edom,
    one,
    nothing,
    nothing}, domain, Message::zero_to_zero};
inline constexpr Policy zero_to_negative{{
    zero | hook | message | edom,
    minus | infinity | hook | edom,
    edom,
    edom}, domain, Message::zero_to_negative};
inline constexpr Policy negative_to_fraction{{
    zero | hook | message | edom,
    hook | edom,
    edom,
    edom}, domain, Message::negative_to_fraction};

// Poles.
inline constexpr Policy logarithm_pole{{
    minus | largest | hook | message | edom,
    minus | infinity | hook | edom,
    minus | infinity | erange,
    erange}, sing};
// Only mode 3 treats the pole as a range error. The modes before it set EDOM.
inline constexpr Policy lgamma_pole{{
    largest | hook | message | edom,
    infinity | hook | edom,
    edom,
    erange}, sing};
inline constexpr Policy tgamma_pole{{
    hook | message | edom,
    hook | edom,
    edom,
    edom}, sing};
inline constexpr Policy atanh_pole{{
    hook | message | edom,
    hook | edom,
    edom,
    erange}, sing};
// Modes 0 and 1 have no errno action, so errno changes there only if the hook itself sets it.
inline constexpr Policy erfinv_pole{{
    hook | message,
    hook,
    edom,
    erange}, sing};

// Overflows.
inline constexpr Policy positive_overflow{{
    largest | hook | erange,
    infinity | hook | erange,
    infinity | erange,
    erange}, overflow};
// A result of minus infinity becomes the most negative finite number in mode 0 and stays minus
// infinity in modes 1 and 2.
inline constexpr Policy signed_overflow{{
    largest | result_sign | hook | erange,
    infinity | result_sign | hook | erange,
    infinity | result_sign | erange,
    erange}, overflow};
// Mode 0 gives an infinity too, not the largest finite number as in the other overflows.
inline constexpr Policy scalb_overflow{{
    infinity | argument_sign | hook | erange,
    infinity | argument_sign | hook | erange,
    infinity | argument_sign | erange,
    erange}, overflow};
// The sign follows the first argument, except that +0 counts as negative, as -0 does.
inline constexpr Policy sinh_overflow{{
    largest | argument_sign | minus_for_plus_zero | hook | erange,
    infinity | argument_sign | minus_for_plus_zero | hook | erange,
    infinity | argument_sign | minus_for_plus_zero | erange,
    erange}, overflow};

// Underflows, and the total loss of significance.
inline constexpr Policy exp_underflow{{
    zero | hook | erange,
    zero | hook | erange,
    erange,
    erange_if_zero}, underflow};
// Differs from exp_underflow in mode 2, where a denormal result is flushed to +0.
inline constexpr Policy power_underflow{{
    zero | hook | erange,
    zero | hook | erange,
    zero | erange,
    erange_if_zero}, underflow};
// The zero keeps the sign of the first argument: -3 gives -0.
inline constexpr Policy scalb_underflow{{
    zero | argument_sign | hook | erange,
    zero | argument_sign | hook | erange,
    zero | argument_sign | erange,
    erange_if_zero}, underflow};
inline constexpr Policy total_loss{{
    zero | hook | message | erange,
    zero | hook | erange,
    zero | erange,
    nothing}, tloss};

// clang-format on

}  // namespace policy

}  // namespace vorn::frame
