// Calling a function of any signature with a list of values.
//
// A complex value counts as two values. A parameter by value or by pointer to const is an input.
// The outputs are the result, and then whatever the other pointers point to.
#pragma once

#include <vorn/base.h>

#include <cstddef>
#include <new>
#include <utility>

#include "fp/pair.h"
#include "support/value.h"

namespace vorn::test {

struct Signature {
  std::vector<Kind> inputs;
  std::vector<Kind> outputs;
  std::size_t returned_outputs;  // the others go through pointers
  bool is_complex;               // some parameter or the result is a complex value

  // A frame holds the typed arguments and results of one call.
  std::size_t frame_size;
  void (*prepare)(void* frame, const Value* inputs);
  void (*call)(void* function, void* frames, std::size_t count);
  void (*collect)(const void* frame, Values& outputs);
};

namespace detail {

template <class T>
struct Parts {
  using Part = T;
  static constexpr int count = 1;
};
template <class T>
struct TwoParts {
  using Part = T;
  static constexpr int count = 2;
};
template <class T>
struct ComplexParts : TwoParts<T> {
  static constexpr bool is_complex = true;
};
template <>
struct Parts<vorn_complex_float> : ComplexParts<float> {};
template <>
struct Parts<vorn_complex_double> : ComplexParts<double> {};
template <>
struct Parts<vorn_complex_long_double> : ComplexParts<long double> {};
template <>
struct Parts<vorn_complex_quad> : ComplexParts<Quad> {};
// The pairs of the kernels, whose value is the sum of the parts.
template <class T>
struct Parts<fp::Pair<T>> : TwoParts<T> {};

template <class T>
constexpr bool is_complex = requires { Parts<T>::is_complex; };

template <class Parameter, bool is_input = !std::is_pointer_v<Parameter> ||
                                           std::is_const_v<std::remove_pointer_t<Parameter>>>
struct Slot {
  using Stored = std::remove_const_t<std::remove_pointer_t<Parameter>>;
  using Part = typename Parts<Stored>::Part;
  static constexpr int count = Parts<Stored>::count;

  union {
    Stored stored;
    Part parts[count];
  };

  static void describe(Signature& signature) {
    signature.is_complex |= is_complex<Stored>;
    for (int i = 0; i < count; ++i)
      (is_input ? signature.inputs : signature.outputs).push_back(kind_of<Part>);
  }

  void prepare(const Value*& inputs) {
    for (Part& part : parts) part = is_input ? inputs++->as<Part>() : Part{77};
  }

  Parameter argument() {
    if constexpr (std::is_pointer_v<Parameter>)
      return &stored;
    else
      return stored;
  }

  void collect(Values& outputs) const {
    for (const Part& part : parts)
      if (!is_input) outputs.push_back(Value::of(part));
  }
};

template <>
struct Slot<void, false> {
  static void describe(Signature&) {}
  void collect(Values&) const {}
};

template <std::size_t, class Parameter>
struct Numbered : Slot<Parameter> {};

template <class Indices, class Result, class... Parameters>
struct Frame;

template <std::size_t... i, class Result, class... Parameters>
struct Frame<std::index_sequence<i...>, Result, Parameters...> : Numbered<i, Parameters>... {
  Slot<Result, false> result;

  static void prepare(void* memory, const Value* inputs) {
    Frame& frame = *new (memory) Frame;
    (frame.Numbered<i, Parameters>::prepare(inputs), ...);
  }

  static void call(void* address, void* frames, std::size_t count) {
    const auto function = reinterpret_cast<Result (*)(Parameters...)>(address);
    for (Frame* frame = static_cast<Frame*>(frames); count != 0; --count, ++frame) {
      if constexpr (std::is_void_v<Result>)
        function(frame->Numbered<i, Parameters>::argument()...);
      else
        frame->result.stored = function(frame->Numbered<i, Parameters>::argument()...);
    }
  }

  static void collect(const void* memory, Values& outputs) {
    const Frame& frame = *static_cast<const Frame*>(memory);
    frame.result.collect(outputs);
    (frame.Numbered<i, Parameters>::collect(outputs), ...);
  }
};

template <class Result, class... Parameters>
Signature describe(Result (*)(Parameters...)) {
  using Typed = Frame<std::index_sequence_for<Parameters...>, Result, Parameters...>;
  Signature signature{{}, {}, 0, false, sizeof(Typed), Typed::prepare, Typed::call, Typed::collect};
  Slot<Result, false>::describe(signature);
  signature.returned_outputs = signature.outputs.size();
  (Slot<Parameters>::describe(signature), ...);
  return signature;
}

}  // namespace detail

template <class Function>
Signature signature() {
  return detail::describe(static_cast<Function*>(nullptr));
}

}  // namespace vorn::test
