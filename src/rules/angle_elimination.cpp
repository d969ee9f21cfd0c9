#include "rules/angle_elimination.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "arith/add.h"
#include "arith/detail.h"
#include "arith/flags.h"
#include "arith/multiply.h"
#include "arith/plain_operations.h"
#include "facts/data/premises.h"
#include "facts/judgements/angle_normal_form.h"
#include "facts/judgements/angle_pairs.h"
#include "facts/stores/angle_relation_store.h"
#include "figure/data/tables.h"
#include "rules/term_values.h"

namespace rules {

namespace {

// A whole number as the arithmetic writes one, within its integer range.
bool whole(const std::string& text, std::int64_t& n) { return arith::detail::read_written_integer(text, n); }

struct term {
  int angle = 0;
  std::string k;
};

// The terms of relation 1 times k2 less relation 2 times k1 (k1, k2 the
// shared angle's coefficients), an angle of both relations merged into one
// term, as the arithmetic writes them.
void general_terms(const angle_terms_rec& first, const angle_terms_rec& second, std::array<int, 4>& angles,
                   std::array<std::string, 4>& k, std::string& constant) {
  int approximate = 0;
  const auto mul = [&approximate](const std::string& a, const std::string& b) {
    return arith::multiply_value(a, b, arith::simplified, approximate);
  };
  const std::string& k1 = first.coefficients[0];
  const std::string& k2 = second.coefficients[0];
  for (int i = 0; i < 2; ++i) {
    k[i] = mul(first.coefficients[i + 1], k2);
    k[i + 2] = mul("-1", mul(second.coefficients[i + 1], k1));
  }
  constant = arith::subtract_value(mul(first.value, k2), mul(second.value, k1), arith::simplified, approximate);
  for (int i = 0; i < 2; ++i) {
    for (int j = 2; j < 4; ++j) {
      if (angles[i] == 0 || angles[j] != angles[i]) continue;
      k[i] = arith::add_value(k[i], k[j], arith::simplified, approximate);
      angles[j] = 0;
      k[j] = "0";
    }
  }
}

// The same terms when every coefficient and value is a whole number and
// every step stays in the range where the arithmetic answers whole numbers
// with whole numbers: worked out without writing the steps. False (nothing
// changed) where a text is no such number or a step leaves the range.
bool whole_terms(const angle_terms_rec& first, const angle_terms_rec& second, std::array<int, 4>& angles,
                 std::array<std::string, 4>& k, std::string& constant) {
  std::array<std::int64_t, 4> a{}, b{};
  std::int64_t v1 = 0, v2 = 0;
  for (int i = 0; i < 3; ++i)
    if (!whole(first.coefficients[i], a[i]) || !whole(second.coefficients[i], b[i])) return false;
  if (!whole(first.value, v1) || !whole(second.value, v2)) return false;
  const std::int64_t k1 = a[0], k2 = b[0];
  std::array<std::int64_t, 4> n{};
  std::array<int, 4> merged = angles;
  bool fits = true;
  const auto step = [&fits](std::int64_t x) {
    fits = fits && x >= std::numeric_limits<std::int32_t>::min() && x <= std::numeric_limits<std::int32_t>::max();
    return x;
  };
  for (int i = 0; i < 2; ++i) {
    n[i] = step(a[i + 1] * k2);
    n[i + 2] = step(-step(b[i + 1] * k1));
  }
  const std::int64_t product1 = step(v1 * k2), product2 = step(v2 * k1);
  // The difference of two equal numbers is 0 before any other step; else
  // the second is negated first, which the least number does not survive.
  std::int64_t difference = 0;
  if (product1 != product2) {
    step(-product2);
    difference = step(product1 - product2);
  }
  for (int i = 0; i < 2; ++i) {
    for (int j = 2; j < 4; ++j) {
      if (merged[i] == 0 || merged[j] != merged[i]) continue;
      n[i] = step(n[i] + n[j]);
      merged[j] = 0;
      n[j] = 0;
    }
  }
  if (!fits) return false;
  angles = merged;
  for (int i = 0; i < 4; ++i) k[i] = std::to_string(n[i]);
  constant = std::to_string(difference);
  return true;
}

// The one angle besides the shared one that a relation holds, with its
// coefficient; false when it holds none or two.
bool single_other_angle(const angle_terms_rec& r, term& other) {
  int found = 0;
  for (int i = 1; i < 3; ++i) {
    if (r.angles[i] == 0 || r.coefficients[i] == "0" || r.coefficients[i].empty()) continue;
    other = {r.angles[i], r.coefficients[i]};
    ++found;
  }
  return found == 1;
}

// k1*c + kx*x = V1 and k2*c + ky*y = V2 where x and y make a third angle z
// together (x + y = z, x - y = z or y - x = z): each divided by its other
// angle's coefficient and the two added or subtracted, c and z are left.
int join_other_angles(const angle_terms_rec& first, const angle_terms_rec& second, const facts::reason_rec& work) {
  term x, y;
  if (!single_other_angle(first, x) || !single_other_angle(second, y)) return facts::result_nothing;
  facts::angle_pair_rec pair;
  if (facts::relate_angle_pair(x.angle, y.angle, pair) == 0) return facts::result_nothing;
  const std::string k1 = arith::divide(first.coefficients[0], x.k), v1 = arith::divide(first.value, x.k);
  const std::string k2 = arith::divide(second.coefficients[0], y.k), v2 = arith::divide(second.value, y.k);
  int z = 0;
  std::string k, v;
  switch (pair.code) {
    case 3: case 5:
      z = pair.sum_third;
      k = arith::add(k1, k2);
      v = arith::add(v1, v2);
      break;
    case 4: case 8:
      z = pair.code == 4 ? pair.first : pair.second;
      k = arith::subtract(k1, k2);
      v = arith::subtract(v1, v2);
      break;
    case 6: case 7:
      z = pair.code == 6 ? pair.first : pair.second;
      k = arith::subtract(k2, k1);
      v = arith::subtract(v2, v1);
      break;
    default:
      return facts::result_nothing;
  }
  if (z <= 0) return facts::result_nothing;
  const int c = k == "0" ? 0 : first.angles[0];
  facts::angle_relation_operands joined{.angles = {z, c, 0}, .coefficients = {"1", c == 0 ? "0" : k, "0"}, .value = v,
                                        .source = facts::source_eliminated};
  return facts::add_angle_relation(joined, work, facts::budget_store_only).result;
}

}  // namespace

int eliminate_common_angle(int /*relation1*/, int /*relation2*/, const angle_terms_rec& first,
                           const angle_terms_rec& second, const facts::reason_head_rec& premises) {
  const auto deleted = [](int angle) { return angle > 0 && figure::angle_at(angle).status == facts::status_deleted; };
  for (const auto* r : {&first, &second})
    for (int angle : r->angles)
      if (deleted(angle)) return 0;
  // d, e of the first relation and f, g of the second.
  std::array<int, 4> angles{first.angles[1], first.angles[2], second.angles[1], second.angles[2]};
  std::array<std::string, 4> k;
  std::string constant;
  if (!whole_terms(first, second, angles, k, constant)) general_terms(first, second, angles, k, constant);
  for (int i = 0; i < 4; ++i) {
    if (angles[i] != 0 && k[i] != "0" && !k[i].empty()) continue;
    angles[i] = 0;
    k[i] = "0";
  }
  int last = 3;
  rules::drop_zero_terms(k, angles, last);
  if (last < 0 || last > 2) return 0;
  facts::reason_rec work;
  facts::copy_premises(premises, work.head);
  work.head.rule = premises.rule;
  const int result = facts::add_angle_relation({.angles = {angles[0], angles[1], angles[2]},
                                                .coefficients = {k[0], k[1], k[2]},
                                                .value = constant,
                                                .source = facts::source_eliminated},
                                               work, facts::budget_store_only)
                         .result;
  if (result > facts::result_stored) return result;
  const int joined = join_other_angles(first, second, work);
  return joined == facts::result_nothing ? result : joined;
}

}  // namespace rules
