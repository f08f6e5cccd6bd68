// The parts, polar forms, quotients, unit vectors and logarithms.
#include "complex/references.h"

namespace vorn::test::complex {

// Both parts are drawn apart over the square that also opens plane(). The rows of one complex
// argument hand it to .timed; the quotients, with two arguments, write out four such ranges
// instead.
std::vector<Range> everyday() { return {uniform(-3, 3), uniform(-3, 3)}; }

// The caller gives the greatest size of a part, just inside its format: 3e38 for float, 1e308 for
// double, 1e4930 for long double. The two mixed regions hold one part to small sizes while the
// other roams, in either order, because an angle or a logarithm does not treat the parts alike.
std::vector<Region> plane(const Real& largest) {
  const Range all = signed_binades(0, largest);
  return {
      Region({uniform(-3, 3), uniform(-3, 3)}),
      Region({uniform(-1.5, 1.5), uniform(-1.5, 1.5)}),
      Region({all, all}),
      Region({all, signed_binades(0, 1e-3)}),
      Region({signed_binades(0, 1e-3), all}),
      // Near the unit circle, where the real parts of the logarithms cancel.
      Region([](Random& random) {
        // The angle runs from -pi to pi, so the points fall in all four quadrants.
        const Real angle = pi() * (2 * random.fraction() - 1);
        // The exponent of the distance is drawn first, so that a point 2^-50 from the circle is as
        // likely as one 2^-5 from it. With a radius of 1 + d the real part of the logarithm is
        // about d, while the squares of the parts that it comes from add up to nearly 1.
        const Real radius = 1 + scaled(2 * random.fraction() - 1, -random.between(1, 60));
        return Reals{radius * compute(mpfr_cos, angle), radius * compute(mpfr_sin, angle)};
      }),
  };
}

// a = 1 - k ulps and b = sqrt(1 - a^2), both with the digits of one format, b rounded or beside
// that: a^2 + b^2 - 1 is then about as small as the ulp of b^2. Rounded to a format with fewer
// digits, the point lies beside the circle as an everyday one does.
Reals beside_unit_circle(Random& random) {
  static constexpr Kind kinds[] = {kind_of<float>, kind_of<double>, kind_of<long double>,
                                   kind_of<__float128>};
  // The format is drawn without regard to the function under test, so one generator serves the
  // rows of every format.
  const Kind kind = kinds[random.next() % std::size(kinds)];
  // Below 1 the digits of the format step by 2^-digits, so a is held exactly. Drawing the power of
  // two first makes small counts of steps as common as large ones. The count starts at 1 because a
  // = 1 would leave a root of zero, which has no exponent to scale by below; for float the
  // greatest count, 2^24, takes a down to 0 and the root to 1.
  const Real a = 1 - scaled(random.between(1, int64_t{1} << random.between(0, 24)), -kind.digits);
  // With double and one step, a = 1 - 2^-53 and 1 - a^2 = 2^-52 - 2^-106, whose root rounds to
  // 2^-26. Then a^2 + b^2 - 1 is 2^-106, though b^2 itself is 2^-52.
  const Real root = Value::rounded(compute(mpfr_sqrt, 1 - a * a), kind).real();
  // The shift is a whole number of steps, at most two either way, scaled by the root's own
  // exponent so that b keeps to the digits of the format.
  const Real b = root + scaled(random.between(-2, 2), root.exponent() + 1 - kind.digits);
  const Real x = random.coin() ? -a : a;
  const Real y = random.coin() ? -b : b;
  // With the two signs above, the exchange spreads the points over all eight octants, and either
  // part may be the one beside 1.
  return random.coin() ? Reals{x, y} : Reals{y, x};
}

// At y = k pi / (2 ln b) the angle y ln b is k quarter turns, where the sine vanishes for even k
// and the cosine for odd k. Base e passes 1 as its logarithm; in base 2, k = 1 gives y = 1.5708 /
// 0.6931, about 2.266.
Real beside_multiple_of_half_pi(Random& random, const Real& log_of_base) {
  const int64_t k = random.between(1, int64_t{1} << random.between(1, 25));
  const Real point = scaled(Real(k) * pi() / log_of_base, -1);
  // The offset is relative to the point, at most 2^-4 and down to 2^-120 or less. With a large k a
  // wide offset spans many quarter turns, so only the narrow ones then stay beside the multiple.
  const Real offset = scaled(2 * random.fraction() - 1, -random.between(4, 120));
  const Real y = point + point * offset;
  return random.coin() ? -y : y;
}

// To the plane this adds points beside the unit circle where one part is tiny. Where one part is 1
// and the other s, the real part of the logarithm is about s^2 / 2: s = 2^-8 gives about 2^-17,
// which is lost if 1 + s^2 is rounded first.
std::vector<Region> logarithm_plane(const Real& largest) {
  std::vector<Region> regions = plane(largest);
  const Range unit = signed_binades(1, 1);
  const Range small = signed_binades(0, 0x1p-8);
  regions.insert(regions.end(),
                 {Region({unit, small}), Region({small, unit}), Region(beside_unit_circle)});
  return regions;
}

namespace {

// Both parts of the natural logarithm are divided, the angle as well: in base 10, 10i gives
// 2.302585 + 1.570796i and so 1 + 0.682188i. The divisors passed below are positive, so infinities
// and the signs of zeros come through unchanged.
Reals log_in_base(const Reals& z, const Real& log_of_base) {
  ComplexNumber result;
  mpc_log(result.get(), ComplexNumber(z[0], z[1]).get(), MPC_RNDNN);
  return {result.real() / log_of_base, result.imaginary() / log_of_base};
}

}  // namespace

Reals log2_of(const Reals& z) { return log_in_base(z, compute(mpfr_const_log2)); }
Reals log10_of(const Reals& z) { return log_in_base(z, compute(mpfr_log, Real(10))); }

namespace {

Reals real_part(const Reals& z) { return {z[0]}; }
Reals imaginary_part(const Reals& z) { return {z[1]}; }
Reals conjugate(const Reals& z) { return {z[0], -z[1]}; }

// An infinity in either part decides the result, even beside a NaN, and only the sign of the
// imaginary part survives, on a zero: (-inf, -3) becomes (inf, -0). Other values, NaNs among them,
// return as they came.
Reals projection(const Reals& z) {
  if (!z[0].is_infinite() && !z[1].is_infinite()) return z;
  return {Real(fp::infinity<double>), z[1].sign_bit() ? -Real(0) : Real(0)};
}

// MPFR's exponents reach far beyond those of the formats tested, so the squares of the largest
// parts do not overflow here.
Reals modulus(const Reals& z) { return {compute(mpfr_hypot, z[0], z[1])}; }
// The imaginary part goes first, as atan2 takes it. The sign of a zero there picks the side of the
// cut: (-1, 0) gives pi and (-1, -0) gives -pi.
Reals angle(const Reals& z) { return {compute(mpfr_atan2, z[1], z[0])}; }
Reals unit_vector(const Reals& t) { return {compute(mpfr_cos, t[0]), compute(mpfr_sin, t[0])}; }
// MPFR divides the turn into 360 units itself, so quarter turns come out exact: 90 gives a cosine
// of 0, where a conversion through a rounded pi would leave a small remainder.
Reals unit_vector_in_degrees(const Reals& t) {
  return {compute(mpfr_cosu, t[0], 360ul), compute(mpfr_sinu, t[0], 360ul)};
}

// One instance makes the four rows of a format, with the suffix completing the C names. The
// signature must agree with the reference: creal and cimag return a single part and one value,
// conj and cproj a complex number and two.
template <class Z>
std::vector<Function> parts_rows(const std::string& suffix) {
  using Part = decltype(__real__ Z{});
  const auto parts = std::vector<Region>{Region({all_finite(), all_finite()})};
  // They move or negate parts, or test them for infinities, as bits.
  const std::vector<Exception> moved_parts = {
      {Property::invalid_operands, "", "the parts are moved and their sign bits changed alone"}};
  return {
      {.name = "creal" + suffix,
       .signature = signature<Part(Z)>(),
       .reference = real_part,
       .regions = parts,
       .timed = everyday(),
       .exceptions = moved_parts},
      {.name = "cimag" + suffix,
       .signature = signature<Part(Z)>(),
       .reference = imaginary_part,
       .regions = parts,
       .timed = everyday(),
       .exceptions = moved_parts},
      {.name = "conj" + suffix,
       .signature = signature<Z(Z)>(),
       .reference = conjugate,
       .regions = parts,
       .timed = everyday(),
       .exceptions = moved_parts},
      {.name = "cproj" + suffix,
       .signature = signature<Z(Z)>(),
       .reference = projection,
       .regions = parts,
       .timed = everyday(),
       .exceptions = moved_parts},
  };
}

// Division treats no zero, infinity or NaN apart: Smith's quotient gives NaN for a zero divisor,
// and the float form's direct formula raises divide-by-zero there as well.
const std::vector<Exception> plain_quotient = {
    {Property::annex_g, "", "a quotient treats no zero, infinity or NaN apart"}};
const std::vector<Exception> direct_quotient = {
    {Property::annex_g, "", "a quotient treats no zero, infinity or NaN apart"},
    {Property::special_parts, "", "the float quotient takes the direct formula, not Smith's"}};

// The exception lists above must stay ahead of this table, since objects at namespace scope in one
// file are initialised in order of definition and the table reads them. The parts of cdivf keep to
// sizes between 1e-18 and 1e18 so that the modulus of the quotient stays within about 1e-36 to
// 1e36, inside float's normal range.
const Rows rows = {
    {.name = "cabs",
     .signature = signature<double(vorn_complex_double)>(),
     .reference = modulus,
     .regions = plane(1e308),
     .bound = 0.51,
     .directed_bound = 1.01,
     .timed = everyday()},
    {.name = "cabsf",
     .signature = signature<float(vorn_complex_float)>(),
     .reference = modulus,
     .regions = plane(3e38),
     .bound = 0.501,
     .directed_bound = 1.001,
     .timed = everyday()},
    {.name = "cabsl",
     .signature = signature<long double(vorn_complex_long_double)>(),
     .reference = modulus,
     .regions = plane(1e4930L),
     .bound = 0.51,
     .directed_bound = 1.01,
     .timed = everyday()},
    // The angle is atan2's: below |im/re| = 2^-28 its fast forms take the rounded quotient for its
    // own arctangent and leave out a cubic term of up to 1/24 ulp, 0.5417 ulp in all.
    {.name = "carg",
     .signature = signature<double(vorn_complex_double)>(),
     .reference = angle,
     .regions = joined(plane(1e308),
                       {quotient_across(0x1p-28, Region::Order::larger_first).sampled(5000)}),
     .bound = 0.542,
     .directed_bound = 2.05,
     .timed = everyday()},
    {.name = "cargf",
     .signature = signature<float(vorn_complex_float)>(),
     .reference = angle,
     .regions = plane(3e38),
     .bound = 0.501,
     .directed_bound = 1.001,
     .timed = everyday()},
    // The angle is atan2l's: an exact power of two for the quotient of parts some 44 to 75 binades
    // apart may round upward one step past itself, 2 ulps of the binade below.
    {.name = "cargl",
     .signature = signature<long double(vorn_complex_long_double)>(),
     .reference = angle,
     .regions = joined(plane(1e4930L), {exact_power_quotients(13, 76, Region::Order::larger_first)
                                            .allowing(0, "", 2.002)
                                            .sampled(2000)}),
     .bound = 0.51,
     .directed_bound = 1.01,
     .timed = everyday()},
    {.name = "cdiv",
     .signature = signature<vorn_complex_double(vorn_complex_double, vorn_complex_double)>(),
     .reference = mpc_div,
     .regions = {Region({uniform(-3, 3), uniform(-3, 3), uniform(-3, 3), uniform(-3, 3)}),
                 Region({signed_binades(0, 1e308), signed_binades(0, 1e308),
                         signed_binades(0, 1e308), signed_binades(0, 1e308)})},
     .bound = 3.6,
     .directed_bound = 5.3,
     .scale = against_modulus,
     .timed = {uniform(-3, 3), uniform(-3, 3), uniform(-3, 3), uniform(-3, 3)},
     .exceptions = plain_quotient},
    {.name = "cdivf",
     .signature = signature<vorn_complex_float(vorn_complex_float, vorn_complex_float)>(),
     .reference = mpc_div,
     .regions = {Region({uniform(-3, 3), uniform(-3, 3), uniform(-3, 3), uniform(-3, 3)}),
                 Region({signed_binades(1e-18, 1e18), signed_binades(1e-18, 1e18),
                         signed_binades(1e-18, 1e18), signed_binades(1e-18, 1e18)})},
     .bound = 0.51,
     .directed_bound = 1.01,
     .scale = against_modulus,
     .timed = {uniform(-3, 3), uniform(-3, 3), uniform(-3, 3), uniform(-3, 3)},
     .exceptions = direct_quotient},
    {.name = "cis",
     .signature = signature<vorn_complex_double(double)>(),
     .reference = unit_vector,
     .regions = {uniform(-10, 10), signed_binades(0, 1e308)},
     .bound = 0.52,
     .directed_bound = 1.1},
    // The float sine and cosine, which reach 0.5041 beyond 2^12.
    {.name = "cisf",
     .signature = signature<vorn_complex_float(float)>(),
     .reference = unit_vector,
     .regions = {uniform(-10, 10), signed_binades(0, 3e38)},
     .bound = 0.506,
     .directed_bound = 1.01},
    {.name = "cisl",
     .signature = signature<vorn_complex_long_double(long double)>(),
     .reference = unit_vector,
     .regions = {uniform(-10, 10), signed_binades(0, 1e4930L)},
     .bound = 0.52,
     .directed_bound = 1.1},
    {.name = "cisd",
     .signature = signature<vorn_complex_double(double)>(),
     .reference = unit_vector_in_degrees,
     .regions = {uniform(-720, 720), signed_binades(0, 1e308), integers(-1000, 1000)},
     .bound = 0.52,
     .directed_bound = 1.1},
    {.name = "cisdf",
     .signature = signature<vorn_complex_float(float)>(),
     .reference = unit_vector_in_degrees,
     .regions = {uniform(-720, 720), signed_binades(0, 3e38), integers(-1000, 1000)},
     .bound = 0.51,
     .directed_bound = 1.01},
    {.name = "cisdl",
     .signature = signature<vorn_complex_long_double(long double)>(),
     .reference = unit_vector_in_degrees,
     .regions = {uniform(-720, 720), signed_binades(0, 1e4930L), integers(-1000, 1000)},
     .bound = 0.52,
     .directed_bound = 1.1},
    {.name = "clog",
     .signature = signature<vorn_complex_double(vorn_complex_double)>(),
     .reference = mpc_log,
     .regions = joined(logarithm_plane(1e308),
                       {quotient_across(0x1p-28, Region::Order::larger_first).sampled(5000)}),
     // The angle is atan2's, as carg's is.
     .bound = 0.542,
     .directed_bound = 1.042,
     .timed = everyday()},
    {.name = "clogf",
     .signature = signature<vorn_complex_float(vorn_complex_float)>(),
     .reference = mpc_log,
     .regions = logarithm_plane(3e38),
     .bound = 0.51,
     .directed_bound = 1.01,
     .timed = everyday()},
    {.name = "clog2",
     .signature = signature<vorn_complex_double(vorn_complex_double)>(),
     .reference = log2_of,
     .regions = logarithm_plane(1e308),
     .bound = 0.52,
     .directed_bound = 1.02,
     .timed = everyday()},
    {.name = "clog10",
     .signature = signature<vorn_complex_double(vorn_complex_double)>(),
     .reference = log10_of,
     .regions = logarithm_plane(1e308),
     .bound = 0.52,
     .directed_bound = 1.02,
     .timed = everyday()},
    {.name = "clog2f",
     .signature = signature<vorn_complex_float(vorn_complex_float)>(),
     .reference = log2_of,
     .regions = logarithm_plane(3e38),
     .bound = 0.501,
     .directed_bound = 1.001,
     .timed = everyday()},
    {.name = "clog10f",
     .signature = signature<vorn_complex_float(vorn_complex_float)>(),
     .reference = log10_of,
     .regions = logarithm_plane(3e38),
     .bound = 0.501,
     .directed_bound = 1.001,
     .timed = everyday()},
};

// The rows built by the template join the others through the constructor of this one object, which
// runs during static initialisation.
struct PartsRows {
  PartsRows() {
    // Each vector is copied out of the list, whose elements are const, so that its rows can be
    // bound as non-const references. Each Rows temporary ends with its statement, so a row counts
    // only through what that constructor does.
    for (auto rows : {parts_rows<vorn_complex_float>("f"), parts_rows<vorn_complex_double>(""),
                      parts_rows<vorn_complex_long_double>("l")})
      for (Function& row : rows) Rows{row};
  }
} parts_rows_added;

}  // namespace
}  // namespace vorn::test::complex
