/*
 * Loads the built library, looks up its functions and calls one with both floating-point units in
 * chosen modes. call() packs the inputs, lets ScopedModes set the units, makes the call, and reads
 * errno, the flags and the units' state before the destructor restores the defaults. The library
 * handles and the feature level are kept in static locals, so each is obtained on first use.
 */
#include "support/machine.h"

#include <dlfcn.h>

#include <cerrno>
#include <stdexcept>

namespace vorn::test {
namespace {

namespace mxcsr = fp::mxcsr;
namespace x87 = fp::x87;

constexpr uint16_t x87_reserved = 0x40;
constexpr uint16_t x87_default = x87_reserved | x87::masks | x87::precision_field;
// Two bits for each of the eight registers, where 11 means empty.
constexpr uint16_t x87_stack_empty = 0xffff;

// The library beside the program, unless LD_LIBRARY_PATH names another build. It is loaded locally,
// so that in the benchmark it does not capture the calls of its yardsticks.
void* library() {
  static void* const handle = dlopen("libvorn.so", RTLD_NOW | RTLD_LOCAL);
  if (!handle) throw std::runtime_error(dlerror());
  return handle;
}

void* object_of(void* address) {
  Dl_info info;
  return dladdr(address, &info) ? info.dli_fbase : nullptr;
}

void load_x87(uint16_t control, uint32_t flags) {
  x87::load({.control = control,
             .status = static_cast<uint16_t>(flags),
             .tags = x87_stack_empty,
             .last_instruction = {}});
}

}  // namespace

void* find_symbol(const std::string& name) {
  // dlsym on a handle also searches the library's dependencies, so a name that libvorn lacks could
  // turn up in the system's libm. Comparing the base addresses of the two objects rejects such a
  // match.
  static void* const own = object_of(dlsym(library(), "__libm_feature_flag_init"));
  void* address = dlsym(library(), name.c_str());
  return address && object_of(address) == own ? address : nullptr;
}

void* symbol(const std::string& name) {
  if (void* address = find_symbol(name)) return address;
  throw std::runtime_error("libvorn does not define " + name);
}

void* yardstick(const std::string& name) {
  static void* const libm = dlopen("libm.so.6", RTLD_NOW);
  static void* const libquadmath = dlopen("libquadmath.so.0", RTLD_NOW);
  if (!name.starts_with("__")) return dlsym(libm, name.c_str());
  return name.ends_with('q') ? dlsym(libquadmath, name.substr(2).c_str()) : nullptr;
}

int feature_level() {
  static const int level = [] {
    // The flag is read after its initializer has run.
    reinterpret_cast<void (*)()>(symbol("__libm_feature_flag_init"))();
    return *static_cast<int*>(symbol("__libm_feature_flag"));
  }();
  return level;
}

// The members hold the control bits without modes.flags, so that intact() can compare them after a
// call has raised flags.
ScopedModes::ScopedModes(const Modes& modes)
    : mxcsr_(mxcsr::masks | static_cast<uint32_t>(modes.sse) << mxcsr::rounding_shift),
      x87_control_(x87_default | static_cast<uint16_t>(modes.x87) << x87::rounding_shift) {
  if (modes.denormals_are_zero) mxcsr_ |= mxcsr::denormals_are_zero;
  if (modes.flush_to_zero) mxcsr_ |= mxcsr::flush_to_zero;
  if (modes.short_precision) x87_control_ &= ~x87::precision_field;
  load_x87(x87_control_, modes.flags);
  mxcsr::write(mxcsr_ | modes.flags);
}

ScopedModes::~ScopedModes() {
  load_x87(x87_default, 0);
  mxcsr::write(mxcsr::masks);
}

uint32_t ScopedModes::flags() { return (mxcsr::read() | x87::status()) & fp::flag::all; }

// With a flag raised beforehand in both units, a call that clears it in one gives 0 here, while
// flags() still reports it.
uint32_t ScopedModes::flags_kept() { return mxcsr::read() & x87::status() & fp::flag::all; }

bool ScopedModes::intact() const {
  constexpr uint16_t stack_fault = 0x40;
  const x87::Environment state = x87::store();
  return (mxcsr::read() & ~fp::flag::all) == mxcsr_ && state.control == x87_control_ &&
         state.tags == x87_stack_empty && (state.status & stack_fault) == 0;
}

Outcome call(void* function, const Signature& signature, const Values& inputs, const Modes& modes) {
  alignas(16) std::byte frame[512];
  if (inputs.size() != signature.inputs.size() || signature.frame_size > sizeof frame)
    throw std::runtime_error("the arguments do not fit the signature");
  signature.prepare(frame, inputs.data());

  Outcome outcome;
  {
    // The results are read inside this block, since the end of the scope clears the flags. Packing
    // and unpacking stay outside it, so they neither run in the chosen modes nor add flags.
    const ScopedModes scope(modes);
    errno = 0;
    signature.call(function, frame, 1);
    const int error_number = errno;
    outcome = {{}, ScopedModes::flags(), ScopedModes::flags_kept(), error_number, scope.intact()};
  }
  signature.collect(frame, outcome.outputs);
  return outcome;
}

}  // namespace vorn::test
