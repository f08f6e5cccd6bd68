/*
 * Describes the Bessel functions of both kinds, of orders 0, 1 and n, to the accuracy tests: each
 * row joins a routine to its MPFR reference, the regions its arguments come from and the errors
 * allowed. For orders 0 and 1 the regions are built by one helper from general ranges, chosen
 * points and the ends of the approximation intervals. The rows of order n use generators that
 * return an order with its argument. Since these functions cross zero again and again, every row
 * also has a scale based on the amplitude of the oscillation.
 */
#include <iterator>

#include "quad/engine_rounding.h"
#include "support/registry.h"

namespace vorn::test {
namespace {

// The amplitude grows without limit towards x = 0, but the scales below use it only where |x|
// exceeds 22.7 or the order, so never at 0 itself.
Real amplitude(const Real& x) { return compute(mpfr_sqrt, 2 / (pi() * abs(x))); }

// Close to a zero of the asymptotic form, the error is absolute.
const Scale beyond_the_pieces = {
    [](const Reals& in, const Reals&) { return abs(in[0]) > 22.7 ? amplitude(in[0]) / 16 : 0; },
    "a sixteenth of the amplitude sqrt(2/(pi |x|)) of the oscillation, for |x| beyond 22.7"};

// So it is wherever the recurrence's terms oscillate.
const Scale where_oscillating = {
    [](const Reals& in, const Reals&) { return abs(in[1]) > abs(in[0]) ? amplitude(in[1]) : 0; },
    "the amplitude sqrt(2/(pi |x|)) of the oscillation, where |x| exceeds the order"};

// The ends of the intervals on which one approximation hands over to the next, the last of them
// where the asymptotic form takes over.
constexpr const char* j0_ends[] = {"3.8317059702075125", "7.0155866698156188", "10.173468135062722",
                                   "13.323691936314223", "16.470630050877634", "19.615858510468243",
                                   "22.760084380592772"};
// These are the extrema of J1, as those above are of J0, so each zero from 3.83 to 22.76 lies
// inside an interval and not at its end.
constexpr const char* j1_ends[] = {"1.8411837813406593", "5.3314427735250325", "8.536316366346286",
                                   "11.706004902592063", "14.863588633909034", "18.015527862681804",
                                   "21.164369859188788", "24.311326857210776"};
// The first two ends enclose the zero of Y0 near 0.894; from 2.197 on they are its extrema.
constexpr const char* y0_ends[] = {
    "0.86536863997657543", "0.9338096786851251", "2.1971413260310171", "5.4296810407941347",
    "8.5960058683311686",  "11.749154830839881", "14.897442128336726", "18.043402276727857",
    "21.188068934142212",  "24.331942571356912"};
// Likewise the first two enclose the zero of Y1 near 2.197, and the extrema start at 3.683.
constexpr const char* y1_ends[] = {
    "1.807466429236986",  "2.3916873541384933", "3.6830228565851777",
    "6.9414999536541755", "10.123404655436612", "13.285758156782855",
    "16.440058007293281", "19.590241756627943", "22.738034717396328"};

// J0 and J1 are defined for either sign of x, while Y0 and Y1 are real only for positive x.
enum class Domain : uint8_t { either_sign, positive };

// x beside one of those ends.
template <const auto& ends, Domain domain>
Reals beside_an_end(Random& random) {
  // Both bounds of the draw are included, hence the size less one. The text is converted straight
  // to a Real, without passing through a double.
  const Real end(ends[random.between(0, std::size(ends) - 1)]);
  const Real x = beside(end).draw<Quad>(random);
  return {domain == Domain::either_sign && random.coin() ? -x : x};
}

// The whole range, the neighbourhoods of some zeros, and the ends of the pieces.
std::vector<Region> regions_with(const Range& binades, std::initializer_list<const char*> points,
                                 const Region& ends) {
  // The uniform ranges are positive, so they serve both kinds of function; negative arguments come
  // only from the caller's range and from the ends. The range from 12 to 33 spans the change to
  // the asymptotic form.
  std::vector<Region> regions = {uniform(0, 4), uniform(0, 12), uniform(12, 33), uniform(33, 1000),
                                 binades};
  // Each point gets a region of its own, so an end listed here is sampled more than by its share
  // of the random choice among all ends.
  for (const char* point : points) regions.emplace_back(beside(Real(point)));
  regions.push_back(ends);
  return regions;
}

// x between half the order and a little beyond it.
Reals near_transition(Random& random) {
  const int64_t n = random.between(100, 600);
  // The factor runs from 0.45 to 1.05: for n = 100, x lies between 45 and 105.
  return {n, n * (0.45 + 0.6 * random.fraction())};
}

// x such that the result is near an end of the range: (e x / 2n)^n is about 2^-16400.
Reals near_range_limit(Random& random) {
  const int64_t n = random.between(2, 1500);
  // Solving for x gives (2/e) n 2^(-t/n), with 2/e = 0.7358 and t drawn from 16340 to 16540, on
  // both sides of the smallest normal exponent, -16382. For n = 1500 x is only a little over 0.5,
  // while for n = 2 it is near 2^-8200.
  return {n, 0.7358 * n * compute(mpfr_exp2, (200 * random.fraction() - 16540) / n)};
}

// In each row the directed bound is the bound plus a half, as a directed rounding can err by a
// whole unit where rounding to nearest errs by half of one. The largest order, 2000, leaves room
// for the 1500 that near_range_limit can draw.
const Rows rows = {
    {.name = "__j0q",
     .signature = signature<Quad(Quad)>(),
     .reference = mpfr_j0,
     .regions = regions_with(
         all_finite(),
         {"2.404825557695772768621631879326454643", "21.21163662987925895907839335052630683",
          "3.8317059702075125", "22.760084380592772"},
         beside_an_end<j0_ends, Domain::either_sign>),
     .bound = 0.51,
     .directed_bound = 1.01,
     .scale = beyond_the_pieces,
     .timed = {uniform(0, 30)},
     .exceptions = engine_rounding},
    {.name = "__j1q",
     .signature = signature<Quad(Quad)>(),
     .reference = mpfr_j1,
     .regions = regions_with(
         all_finite(),
         {"3.831705970207512315614435886308160767", "22.76008438059277189805300515218225759",
          "1.8411837813406593", "24.311326857210776"},
         beside_an_end<j1_ends, Domain::either_sign>),
     .bound = 0.62,
     .directed_bound = 1.12,
     .scale = beyond_the_pieces,
     .timed = {uniform(0, 30)},
     .exceptions = engine_rounding_below_normal},
    {.name = "__y0q",
     .signature = signature<Quad(Quad)>(),
     .reference = mpfr_y0,
     .regions = regions_with(
         all_positive(),
         {"0.8935769662791675215848871020583382412", "3.957678419314857868375677186917401281",
          "0.86536863997657543", "2.1971413260310171", "24.331942571356912"},
         beside_an_end<y0_ends, Domain::positive>),
     .bound = 0.98,
     .directed_bound = 1.48,
     .scale = beyond_the_pieces,
     .timed = {uniform(0, 30)},
     .exceptions = engine_rounding},
    {.name = "__y1q",
     .signature = signature<Quad(Quad)>(),
     .reference = mpfr_y1,
     .regions = regions_with(
         all_positive(),
         {"2.197141326031017035149033562698966273", "11.74915483083988124339942193992235071",
          "1.807466429236986", "3.6830228565851777", "22.738034717396328"},
         beside_an_end<y1_ends, Domain::positive>),
     .bound = 0.84,
     .directed_bound = 1.34,
     .scale = beyond_the_pieces,
     .timed = {uniform(0, 30)},
     .exceptions = engine_rounding},
    {.name = "__jnq",
     .signature = signature<Quad(int, Quad)>(),
     .reference = bessel_jn,
     .regions = {{integers(-30, 30), uniform(-40, 40)},
                 {integers(-5, 5), all_finite()},
                 near_transition,
                 // Near the bottom of the range, the scaled series loses a little more.
                 Region(near_range_limit).allowing(1)},
     .bound = 0.7,
     .directed_bound = 1.2,
     .scale = where_oscillating,
     .timed = {integers(2, 10), uniform(0, 30)},
     .samples = 300,
     .largest_order = 2000,
     .exceptions = engine_rounding_below_normal},
    {.name = "__ynq",
     .signature = signature<Quad(int, Quad)>(),
     .reference = bessel_yn,
     .regions = {{integers(-30, 30), uniform(0, 40)},
                 {integers(-5, 5), all_positive()},
                 near_transition,
                 near_range_limit},
     .bound = 0.98,
     .directed_bound = 1.48,
     .scale = where_oscillating,
     .timed = {integers(2, 10), uniform(0, 30)},
     .samples = 300,
     .largest_order = 2000,
     .exceptions = engine_rounding},
};

}  // namespace
}  // namespace vorn::test
