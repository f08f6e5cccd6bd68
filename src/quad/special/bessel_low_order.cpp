// J0, J1, Y0 and Y1.
//
// Up to a limit between 22 and 25 a function is a list of pieces, most of them about one of its
// zeros, so that the error stays relative. Near the singularity of Y some pieces give only the
// entire function S in
//
//   Yn(x) = (2/pi) ln x Jn(x) - S(x) - 2n / (pi x).
//
// Beyond the limit Hankel's form takes over, whose error is relative to the amplitude. With
// w = 16/x, rationals p and q in w^2, and t = x + pi/4 for J0 and a quarter turn less for each step
// in order or kind, the function is
//
//   sqrt(w) (p sin t - w q cos t) for order 0, and the same with a plus for order 1.
#include <span>

#include "quad/special/bessel.h"
#include "quad/special/bessel_tables.h"

namespace vorn::quad::special::bessel {

namespace {

constexpr std::span<const Interval> pieces_by_kind_and_order[2][2] = {{j0_pieces, j1_pieces},
                                                                      {y0_pieces, y1_pieces}};

// Null beyond the last piece.
const Interval* piece_at(std::span<const Interval> pieces, Value x) {
  if (x.exponent > bound_integer_bits) return nullptr;
  const uint64_t key = fp::shift_right(x.high, bound_integer_bits - x.exponent);
  for (const Interval& piece : pieces)
    if (key <= piece.bound) return &piece;
  return nullptr;
}

Value evaluate_fit(const Interval& piece, Value x) {
  if (piece.form == Form::about_origin) {
    const Value v = scale(x, piece.scale);
    return multiply(v, evaluate(piece.even, negate(square(v))));
  }

  const Value v = scale(subtract(subtract(x, piece.centre.hi), piece.centre.lo), piece.scale);
  if (piece.form == Form::packed_about_middle) return evaluate(piece.packed, v);
  if (piece.form == Form::packed_about_zero) return multiply(v, evaluate(piece.packed, v));

  const Value z = negate(square(v));
  const Value even = evaluate(piece.even, z);
  const Value odd = multiply(v, evaluate(piece.odd, z));
  const Value sum = add(even, negate_if(piece.form == Form::even_minus_odd, odd));
  return negate_if(piece.negated, multiply(v, sum));
}

Value add_singularity(uint32_t order, Value x, Value regular) {
  const Value rest = order == 0 ? regular : add(regular, divide(two_over_pi, x));
  const Value logarithm = multiply(log2(x), two_ln2_over_pi);
  return subtract(multiply(low_order(Kind::first, order, x), logarithm), rest);
}

Value asymptotic(Kind kind, uint32_t order, Value x) {
  const Value w = scale(reciprocal(x), 4);
  const Value p = evaluate(order == 0 ? hankel_p0 : hankel_p1, square(w));
  const Value q = evaluate_odd(order == 0 ? hankel_q0 : hankel_q1, w);

  const int64_t quarter_turns_back = order + (kind == Kind::second ? 1 : 0);
  const auto [sine, cosine] = sincos(reduce_radians(x, 1 - 2 * quarter_turns_back));
  const Value sum = add(multiply(p, sine), negate_if(order == 0, multiply(q, cosine)));
  return multiply(sum, sqrt(w));
}

}  // namespace

Value low_order(Kind kind, uint32_t order, Value x) {
  const Interval* piece = piece_at(pieces_by_kind_and_order[static_cast<int>(kind)][order], x);
  if (!piece) return asymptotic(kind, order, x);
  const Value fit = evaluate_fit(*piece, x);
  return piece->regular_function ? add_singularity(order, x, fit) : fit;
}

}  // namespace vorn::quad::special::bessel
