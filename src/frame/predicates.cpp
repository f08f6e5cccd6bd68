// Classification and comparison. NaNs are told from their bits, so none raises invalid.
#include <vorn/predicates.h>

#include "fp/fp.h"

namespace vorn::frame {
namespace {

VORN_INLINE int class_number(auto x) { return static_cast<int>(fp::classify(x)); }
VORN_INLINE int infinite_sign(auto x) { return fp::is_infinite(x) ? 1 - 2 * fp::sign_bit(x) : 0; }

VORN_INLINE bool unordered(auto x, auto y) { return fp::is_nan(x) || fp::is_nan(y); }

// The barrier keeps the comparison behind the test for NaNs.
VORN_INLINE bool less(auto x, auto y) { return !unordered(x, y) && fp::opaque(x) < y; }
VORN_INLINE bool less_equal(auto x, auto y) { return !unordered(x, y) && fp::opaque(x) <= y; }
VORN_INLINE bool less_greater(auto x, auto y) { return !unordered(x, y) && fp::opaque(x) != y; }
VORN_INLINE bool greater(auto x, auto y) { return less(y, x); }
VORN_INLINE bool greater_equal(auto x, auto y) { return less_equal(y, x); }

}  // namespace

#define VORN_PREDICATE(name, T, test)           \
  VORN_EXPORT int name(T x) { return test(x); } \
  VORN_EXPORT int __##name(T x) { return test(x); }

#define VORN_IN_EACH_FORMAT(name, test) \
  VORN_PREDICATE(name##f, float, test)  \
  VORN_PREDICATE(name##d, double, test) \
  VORN_PREDICATE(name##l, long double, test)

// `Plain` is the format of the name without a suffix.
#define VORN_CLASSIFICATION(name, Plain, test) \
  VORN_PREDICATE(name, Plain, test)            \
  VORN_IN_EACH_FORMAT(name, test)

// The C library declares __fpclassify with a double. It has fpclassify only as a macro, so that
// name is free to take a long double, as the other unsuffixed classifications do.
VORN_IN_EACH_FORMAT(fpclassify, class_number)
VORN_EXPORT int fpclassify(long double x) { return class_number(x); }
VORN_EXPORT int __fpclassify(double x) { return class_number(x); }
VORN_CLASSIFICATION(isinf, double, infinite_sign)
VORN_CLASSIFICATION(isnan, double, fp::is_nan)
VORN_CLASSIFICATION(signbit, double, fp::sign_bit)
VORN_CLASSIFICATION(finite, double, fp::is_finite)
VORN_CLASSIFICATION(isfinite, long double, fp::is_finite)
VORN_CLASSIFICATION(isnormal, long double, fp::is_normal)

#define VORN_RELATION(name, T, test)                    \
  VORN_EXPORT int name(T x, T y) { return test(x, y); } \
  VORN_EXPORT int __##name(T x, T y) { return test(x, y); }

#define VORN_COMPARISON(name, test)   \
  VORN_RELATION(name, double, test)   \
  VORN_RELATION(name##f, float, test) \
  VORN_RELATION(name##l, long double, test)

VORN_COMPARISON(isgreater, greater)
VORN_COMPARISON(isgreaterequal, greater_equal)
VORN_COMPARISON(isless, less)
VORN_COMPARISON(islessequal, less_equal)
VORN_COMPARISON(islessgreater, less_greater)
VORN_COMPARISON(isunordered, unordered)

}  // namespace vorn::frame
