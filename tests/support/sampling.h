// Where the arguments of a function are drawn from.
#pragma once

#include <string>
#include <vector>

#include "support/value.h"

namespace vorn::test {

// The same numbers on every machine.
class Random {
 public:
  explicit Random(uint64_t seed = 1) : state_(seed) {}
  explicit Random(const std::string& seed);

  uint64_t next();
  bool coin() { return next() % 2; }
  int64_t between(int64_t low, int64_t high);  // both included
  Real fraction();                             // in [0, 1), with 128 bits

 private:
  uint64_t state_;
};

// A distribution of one argument.
struct Range {
  enum Shape : uint8_t {
    linear,
    logarithmic,
    mirrored,
    clustered,
    whole,
    powers,
    mirrored_powers
  } shape;
  Real low;
  Real high;

  Real draw(Random& random, Kind kind) const;
  template <class T>
  T draw(Random& random) const {
    return Value::rounded(draw(random, kind_of<T>), kind_of<T>).template as<T>();
  }
};

Range uniform(const Real& low, const Real& high);
Range integers(const Real& low, const Real& high);  // both included

// Every binade between two limits of the same sign equally often, as far as the format has them;
// equal limits give that one number.
Range binades(const Real& low, const Real& high);
Range signed_binades(const Real& low, const Real& high);  // and their negatives
Range all_positive();
Range all_finite();

// On both sides of a point, from its neighbours to a sixteenth of its size away.
Range beside(const Real& point);

// The powers of two between two limits of the same sign, each as often, as far as the format has
// them: the arguments at which many functions have a power of two as their exact value.
Range powers_of_two(const Real& low, const Real& high);
Range signed_powers_of_two(const Real& low, const Real& high);  // and their negatives

// A base x = +-2^k and an exponent y that make k y an integer n from `low` to `high`, so that |x^y|
// is 2^n: k from `least` to `most`, and y = m / 2^t for a 2^t that divides k, a fraction wherever m
// is odd. x is negative only where y is an integer.
Reals binary_power(Random& random, int least, int most, int low, int high);

// A set of argument lists: one range for each argument, or a function that draws them all.
struct Region {
  Region(const Range& range) : ranges{range} {}
  Region(std::initializer_list<Range> each) : ranges(each) {}
  template <std::convertible_to<Reals (*)(Random&)> Generator>
  Region(Generator function) : generator(function) {}

  // This region with a larger error that is there by design: in every form, or in the named ones;
  // and, if `directed_ulps` is given, a larger one still in the directed roundings.
  Region allowing(double ulps, const std::string& variants = "", double directed_ulps = 0) const;
  // This region on a path that rounds the exact value once: every result correctly rounded in all
  // four directions, and a normal one that is the exact value without the inexact flag.
  Region rounded_once() const;
  // This region drawn `count` times rather than as often as the others: where a fault shows at
  // only a few of many arguments.
  Region sampled(int count) const;
  // Which of a ratio's two arguments comes first.
  enum class Order : uint8_t { either, larger_first, smaller_first };
  // This region's first two arguments as a number and its product by a factor, in that order or
  // the reverse: where a method chooses its path by how many binades lie between two magnitudes.
  Region as_ratio(Order order) const;

  Values draw(Random& random, const std::vector<Kind>& kinds) const;

  std::vector<Range> ranges;
  Reals (*generator)(Random&) = nullptr;
  double allowance = 0;
  double directed_allowance = 0;  // none: the directed bounds rise by as much as the nearest one
  std::string allowed_variants;
  int samples = 0;  // none: as often as the others
  bool is_rounded_once = false;
  bool is_ratio = false;
  Order ratio_order = Order::either;
};

// Pairs whose smaller magnitude lies `least` to `most` binades below the larger, drawn from
// `larger`, with either sign: dense on both sides of a threshold on the ratio.
Region apart(const Range& larger, int least, int most, Region::Order order = Region::Order::either);

// Pairs whose quotient of magnitudes lies within a sixteenth of `cut`, on either side and evenly
// over that band, with either sign in each part, the smaller first unless `order` says otherwise.
// Where the error peaks all across the band below a cut, this meets it more often than `beside`,
// which crowds the draws at the cut itself.
Region quotient_across(const Real& cut, Region::Order order = Region::Order::smaller_first);

// Pairs whose quotient of magnitudes is exactly 2^-e for an e from `least` to `most`, ordered as in
// `quotient_across`: an angle just inside an exact power of two, whose side only a result correct
// far beyond its last place can tell in the directed roundings.
Region exact_power_quotients(int least, int most,
                             Region::Order order = Region::Order::smaller_first);

// The regions of both lists, the first list's first.
std::vector<Region> joined(std::vector<Region> first, const std::vector<Region>& second);

// Arguments at which many functions have exact values: multiples of a quarter; and the
// simplest numbers, alone or in pairs that are often equal in magnitude.
Reals quarters(Random& random);
Reals simple_number(Random& random);
Reals simple_pair(Random& random);

// The values from which hostile_value starts: limits, NaNs, and for integers the small ones.
const std::vector<std::string>& hostile_names(Kind kind);

// A bit pattern that is likely to find a fault: a limit, a NaN, an 80-bit oddity, or anything.
Value hostile_value(Random& random, Kind kind);

}  // namespace vorn::test
