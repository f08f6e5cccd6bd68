// Calling a function of any signature with a list of values.
//
// A complex value counts as two values. A parameter by value or by pointer to const is an input.
// The outputs are the result, and then whatever the other pointers point to.
#pragma once

#include <vorn/base.h>

#include <cstddef>
#include <cstring>
#include <new>
#include <tuple>
#include <type_traits>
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

// A pointer to a record that the function reads and then rewrites: an input and an output.
template <class T>
struct Mutable : T {};

template <class T>
struct IsMutable : std::false_type {
  using Plain = T;
};
template <class T>
struct IsMutable<Mutable<T>> : std::true_type {
  using Plain = T;
};

// A record whose fields differ in type lists them, as member pointers in `members`. `settle`, if a
// record has it, brings a drawn record within what its type promises of every record.
template <class T>
struct Fields;

template <class T>
concept Record = requires { Fields<T>::members; };

// Visits the fields of a record, and those of the records within it, in order.
template <class T, class Visit>
void for_each_field(T& record, Visit visit) {
  const auto each = [&](auto& field) {
    if constexpr (Record<std::remove_cvref_t<decltype(field)>>)
      for_each_field(field, visit);
    else
      visit(field);
  };
  std::apply([&](auto... member) { (each(record.*member), ...); },
             Fields<std::remove_const_t<T>>::members);
}

template <class T>
void settle(T& record) {
  const auto each = [](auto& field) {
    if constexpr (Record<std::remove_cvref_t<decltype(field)>>) settle(field);
  };
  std::apply([&](auto... member) { (each(record.*member), ...); }, Fields<T>::members);
  if constexpr (requires { Fields<T>::settle(record); }) Fields<T>::settle(record);
}

// Visits the parts of a value: the fields of a record, or the parts of a number, a complex value or
// a pair, which lie one after the other.
template <class T, class Visit>
void for_each_part(T& value, Visit visit) {
  using Plain = std::remove_const_t<T>;
  if constexpr (Record<Plain>) {
    for_each_field(value, visit);
  } else {
    using Part = typename Parts<Plain>::Part;
    for (int i = 0; i < Parts<Plain>::count; ++i) {
      Part part;
      std::memcpy(&part, reinterpret_cast<const std::byte*>(&value) + i * sizeof(Part),
                  sizeof part);
      visit(part);
      if constexpr (!std::is_const_v<T>)
        std::memcpy(reinterpret_cast<std::byte*>(&value) + i * sizeof(Part), &part, sizeof part);
    }
  }
}

template <class Parameter>
struct Slot {
  using Pointee = std::remove_pointer_t<Parameter>;
  static constexpr bool is_pointer = std::is_pointer_v<Parameter>;
  static constexpr bool is_mutable = IsMutable<std::remove_const_t<Pointee>>::value;
  static constexpr bool is_input = !is_pointer || std::is_const_v<Pointee> || is_mutable;
  static constexpr bool is_output = is_pointer && !std::is_const_v<Pointee>;

  using Stored = std::remove_const_t<Pointee>;
  using Plain = typename IsMutable<Stored>::Plain;

  Stored stored;

  static void describe(Signature& signature) {
    static const Plain sample{};
    signature.is_complex |= is_complex<Plain>;
    for_each_part(sample, [&]<class Part>(const Part&) {
      if (is_input) signature.inputs.push_back(kind_of<Part>);
      if (is_output) signature.outputs.push_back(kind_of<Part>);
    });
  }

  void prepare(const Value*& inputs) {
    Plain& value = stored;
    for_each_part(
        value, [&]<class Part>(Part& part) { part = is_input ? inputs++->as<Part>() : Part{77}; });
    if constexpr (Record<Plain>)
      if (is_input) settle(value);
  }

  Parameter argument() {
    if constexpr (is_pointer)
      return &stored;
    else
      return stored;
  }

  void collect(Values& outputs) const {
    const Plain& value = stored;
    if (is_output)
      for_each_part(value, [&](const auto& part) { outputs.push_back(Value::of(part)); });
  }
};

// What the function returns: an output, unless it is an address.
template <class Result>
struct Returned {
  Result stored;

  static void describe(Signature& signature) {
    static const Result sample{};
    signature.is_complex |= is_complex<Result>;
    for_each_part(sample,
                  [&]<class Part>(const Part&) { signature.outputs.push_back(kind_of<Part>); });
  }

  void collect(Values& outputs) const {
    for_each_part(stored, [&](const auto& part) { outputs.push_back(Value::of(part)); });
  }
};

template <class Result>
  requires std::is_pointer_v<Result>
struct Returned<Result> {
  Result stored;
  static void describe(Signature&) {}
  void collect(Values&) const {}
};

template <>
struct Returned<void> {
  static void describe(Signature&) {}
  void collect(Values&) const {}
};

template <std::size_t, class Parameter>
struct Numbered : Slot<Parameter> {};

template <class Indices, class Result, class... Parameters>
struct Frame;

template <std::size_t... i, class Result, class... Parameters>
struct Frame<std::index_sequence<i...>, Result, Parameters...> : Numbered<i, Parameters>... {
  Returned<Result> result;

  static void prepare(void* memory, [[maybe_unused]] const Value* inputs) {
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
  Returned<Result>::describe(signature);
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
