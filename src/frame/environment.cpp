// The floating-point environment. The x87 and the SSE unit each have their own modes and flags:
// these functions write both, count a flag of either, and read modes from MXCSR alone.
#include "frame/environment.h"

#include "fp/fp.h"

namespace vorn::frame {
namespace {

namespace flag = fp::flag;
namespace mxcsr = fp::mxcsr;
namespace x87 = fp::x87;

// Directions are passed as the x87 encodes them.
constexpr int direction_to_mxcsr = mxcsr::rounding_shift - x87::rounding_shift;

// Pointer values that stand for an environment.
enum class Named : intptr_t {
  standard = -1,
  all_trapping = -2,  // the system's FE_NOMASK_ENV, which is not supported
  flushing = -3,      // the standard one with flush-to-zero and denormals-are-zero
};

Named name_of(const Environment* environment) {
  return Named(reinterpret_cast<intptr_t>(environment));
}

Environment resolve(const Environment* environment) {
  constexpr uint32_t flushing = mxcsr::flush_to_zero | mxcsr::denormals_are_zero;
  const uint32_t kept = mxcsr::read() & ~(flag::all | mxcsr::masks | mxcsr::rounding_field);
  switch (name_of(environment)) {
    case Named::standard:
      return {x87::masks, 0, kept | mxcsr::masks};
    case Named::flushing:
      return {x87::masks, 0, kept | mxcsr::masks | flushing};
    default:
      return *environment;
  }
}

template <class Word>
Word with_field(Word word, uint32_t field, uint32_t value) {
  return (word & ~field) | (value & field);
}

void set_flags(uint32_t which, uint32_t values) {
  if (which == 0) return;
  mxcsr::write(with_field(mxcsr::read(), which, values));

  const uint16_t status = x87::status();
  if (with_field(status, which, values) == status) return;  // spares the slow store and load
  x87::Environment state = x87::store();
  state.status = with_field(state.status, which, values);
  x87::load(state);
}

int trapping() { return static_cast<int>(~mxcsr::read() >> mxcsr::mask_shift & flag::all); }

// Clears the x87 flags too: a raised one would trap as soon as it was unmasked.
int set_masks(uint32_t which, uint32_t values) {
  const int before = trapping();
  if (which != 0) {
    mxcsr::write(
        with_field(mxcsr::read(), which << mxcsr::mask_shift, values << mxcsr::mask_shift));
    x87::clear_flags();
    x87::set_control(with_field(x87::control(), which, values));
  }
  return before;
}

}  // namespace

VORN_EXPORT int __libm_fetestexcept_ex(int excepts) {
  return static_cast<int>((x87::status() | mxcsr::read()) & excepts & flag::all);
}

VORN_EXPORT int fegetexceptflag(uint16_t* flags, int excepts) {
  *flags = __libm_fetestexcept_ex(excepts);
  return 0;
}

VORN_EXPORT int fesetexceptflag(const uint16_t* flags, int excepts) {
  set_flags(excepts & flag::all, *flags);
  return 0;
}

VORN_EXPORT int feclearexcept(int excepts) {
  set_flags(excepts & flag::all, 0);
  return 0;
}

// By SSE arithmetic, so that an unmasked exception traps.
VORN_EXPORT int __libm_feraiseexcept_ex(int excepts) {
  constexpr double subnormal = fp::from_bits(fp::Format<double>::fraction_mask);
  if (excepts & flag::invalid) fp::raise_invalid();
  if (excepts & flag::divide_by_zero) fp::raise_divide_by_zero();
  if (excepts & flag::denormal) fp::evaluate(fp::opaque(subnormal) + subnormal);
  if (excepts & flag::overflow) fp::raise_overflow();
  if (excepts & flag::underflow) fp::raise_underflow();
  if (excepts & flag::inexact) fp::raise_inexact();
  return 0;
}

VORN_EXPORT int __libm_fegetround_ex() {
  return static_cast<int>((mxcsr::read() & mxcsr::rounding_field) >> direction_to_mxcsr);
}

VORN_EXPORT int __libm_fesetround_ex(int direction) {
  if (direction & ~x87::rounding_field) return 1;
  x87::set_control(with_field(x87::control(), x87::rounding_field, direction));
  mxcsr::write(with_field(mxcsr::read(), mxcsr::rounding_field, direction << direction_to_mxcsr));
  return 0;
}

VORN_EXPORT int __libm_flt_rounds() {
  constexpr int numbers[] = {1, 3, 2, 0};  // to nearest, downward, upward, toward zero
  return numbers[static_cast<int>(mxcsr::rounding())];
}

VORN_EXPORT int __libm_fegetenv_ex(Environment* environment) {
  *environment = {x87::control(), x87::status(), mxcsr::read()};
  return 0;
}

// The x87 keeps its precision.
VORN_EXPORT int __libm_fesetenv_ex(const Environment* environment) {
  if (name_of(environment) == Named::all_trapping) return 1;
  const Environment wanted = resolve(environment);

  x87::Environment state = x87::store();
  state.control = with_field(state.control, x87::rounding_field | x87::masks, wanted.x87_control);
  state.status = with_field(state.status, flag::all, wanted.x87_status);
  x87::load(state);
  mxcsr::write(wanted.mxcsr);
  return 0;
}

VORN_EXPORT int feholdexcept(Environment* environment) {
  __libm_fegetenv_ex(environment);
  x87::clear_flags();
  x87::set_control(environment->x87_control | x87::masks);
  mxcsr::write((environment->mxcsr & ~flag::all) | mxcsr::masks);
  return 0;
}

VORN_EXPORT int feupdateenv(const Environment* environment) {
  const int raised = __libm_fetestexcept_ex(flag::all);
  if (__libm_fesetenv_ex(environment) != 0) return 1;
  return __libm_feraiseexcept_ex(raised);
}

VORN_EXPORT int feenableexcept(int excepts) { return set_masks(excepts & flag::all, 0); }
VORN_EXPORT int fedisableexcept(int excepts) { return set_masks(excepts & flag::all, flag::all); }
VORN_EXPORT int fegetexcept() { return trapping(); }

}  // namespace vorn::frame
