/*
 * Combines two stored angle relations by scaling each so that one angle of the first and one angle
 * of the second carry the same coefficient. The scaled relations are then added or subtracted so
 * that the two angles become one angle or a constant, or are both kept for the reduction to work
 * on. combine_angle_relation_pair builds a six-term work relation for each qualifying pair of
 * angles. reduce_and_store_angle_terms merges repeated angles, drops zero terms and pairs off
 * further terms until at most three remain. It then stores the result with a reason naming both
 * relations.
 */
#include "combine/angle_relations_on_lines.h"

#include <cstdint>

#include "arith/plain_operations.h"
#include "combine/combination_protocol.h"
#include "facts/data/angle_relation_tables.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/store_protocol.h"
#include "facts/judgements/angle_normal_form.h"
#include "facts/judgements/angle_pairs.h"
#include "facts/stores/angle_relation_store.h"
#include "figure/data/tables.h"
#include "rules/term_values.h"

namespace combine {

namespace {

std::string times(const std::string& a, const std::string& b) { return arith::multiply(a, b); }
std::string plus(const std::string& a, const std::string& b) { return arith::add(a, b); }
std::string minus(const std::string& a, const std::string& b) { return arith::subtract(a, b); }

bool zero(const std::string& k) { return k.empty() || k == "0"; }

// True when either line of one angle is either line of the other; only such pairs reach the pair
// judgement.
bool share_a_line(int x, int y) {
  const figure::angle_layer_rec& a = figure::angle_at(x);
  const figure::angle_layer_rec& b = figure::angle_at(y);
  return a.first_line == b.first_line || a.first_line == b.second_line || a.second_line == b.first_line ||
         a.second_line == b.second_line;
}

// The terms with coefficient "0" taken out, the others kept in order.
void drop_zero_angles(angle_work_relation& r) {
  // A place is cleared when its angle is 0 even if its coefficient is not, so a removed angle
  // leaves no stray coefficient.
  for (int i = 0; i <= r.last; ++i) {
    if (r.angles[i] != 0 && !zero(r.coefficients[i])) continue;
    r.angles[i] = 0;
    r.coefficients[i] = "0";
  }
  rules::drop_zero_terms(r.coefficients, r.angles, r.last);
}

// Each later copy of an angle adds its coefficient into the first copy and is cleared. If the sum
// cancels (2 and -2), the first copy goes too, so the angle disappears. Cleared places are
// compacted later by drop_zero_angles.
void merge_equal_angles(angle_work_relation& r) {
  for (int i = 0; i <= r.last; ++i)
    for (int j = i + 1; j <= r.last; ++j) {
      if (r.angles[i] <= 0 || r.angles[i] != r.angles[j]) continue;
      r.coefficients[i] = plus(r.coefficients[i], r.coefficients[j]);
      r.angles[j] = 0;
      r.coefficients[j] = "0";
      if (zero(r.coefficients[i])) r.angles[i] = 0;
    }
}

// How the first angle X of a pair gives way, by the pair's code: what
// replaces it (0: nothing), the sign of its coefficient, which half's
// value loses 180 or 360 times the common coefficient, and whether the
// second half is subtracted. Y is dropped unless `keep_second`.
struct joining {
  int replacement = 0;
  int sign = 1;
  int first_value_less = 0;   // times the common coefficient
  int second_value_less = 0;
  bool subtract = false;
  bool keep_second = false;
};

// Brace lists fill the fields in order, and the rest keep their defaults. Case 3 gives the sum
// angle with sign 1, no value change and no subtraction. Case 15 gives sign -1 and takes 180 times
// the common coefficient off the first half's value. Cases 9 and 10 take 360 off the second half
// instead.
joining joining_of(int x, const facts::angle_pair_rec& pair) {
  switch (pair.code) {
    case 2: return {0, 1, 0, 0, true};
    case 3: case 5: return {pair.sum_third, 1};
    case 4: return {pair.first, 1, 0, 0, true};
    case 6: return {pair.first, -1, 0, 0, true};
    case 7: return {pair.second, -1, 0, 0, true};
    case 8: return {pair.second, 1, 0, 0, true};
    case 9: case 10: return {pair.sum_third, -1, 0, 360};
    case 15: return {pair.straight_third, -1, 180};
    case 16: return {pair.straight_third, 1, 180};
    case 20: return {0, 1, 180};
  }
  // Any other pair (four rays at a vertex among them, whose parts are not
  // the two angles) stays as it is, for the reduction to merge.
  return {x, 1, 0, 0, false, true};
}

}  // namespace

int combine_angle_relation_pair(int a, int b) {
  // Copies, not references, so the values read here stay fixed while results are stored inside the
  // loop.
  const facts::angle_relation_layer_rec first = facts::angle_relation_at(a);
  const facts::angle_relation_layer_rec second = facts::angle_relation_at(b);
  const std::array<int, 3> angles_a{first.angle1, first.angle2, first.angle3};
  const std::array<int, 3> angles_b{second.angle1, second.angle2, second.angle3};
  int result = facts::result_nothing;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      const int x = angles_a[i], y = angles_b[j];
      if (x <= 0 || y <= 0 || !share_a_line(x, y)) continue;
      facts::angle_pair_rec pair;
      if (facts::relate_angle_pair(x, y, pair) == 0 || pair.code == 0) continue;
      const std::string& alpha = first.coefficients[i];
      const std::string& beta = second.coefficients[j];
      // Scaling a by beta and b by alpha gives x and y the same coefficient alpha·beta. For alpha
      // 2 and beta 3, both become 6, and the values are multiplied by 3 and 2.
      const std::string common = times(alpha, beta);
      const joining how = joining_of(x, pair);
      angle_work_relation work;
      std::string lambda = times(first.value, beta), mu = times(second.value, alpha);
      lambda = minus(lambda, times(std::to_string(how.first_value_less), common));
      mu = minus(mu, times(std::to_string(how.second_value_less), common));
      for (int n = 0; n < 3; ++n) {
        work.angles[n] = angles_a[(i + n) % 3];
        work.coefficients[n] = times(first.coefficients[(i + n) % 3], beta);
        work.angles[3 + n] = angles_b[(j + n) % 3];
        const std::string k = times(second.coefficients[(j + n) % 3], alpha);
        work.coefficients[3 + n] = how.subtract ? times("-1", k) : k;
      }
      work.angles[0] = how.replacement;
      // The joined angle takes the common coefficient with the pair's sign; with no replacement
      // the place is cleared. In the fallback case X keeps its scaled coefficient and Y is kept
      // too, so the two relations are simply added.
      work.coefficients[0] = how.replacement == 0 ? "0" : how.sign > 0 ? common : times("-1", common);
      if (!how.keep_second) {
        work.angles[3] = 0;
        work.coefficients[3] = "0";
      }
      // Example: a says x + 2p = 50, b says y + q = 40, and the pair has code 3. Alpha and beta
      // are 1, so the work reads R + 2p + q = 90, where R is the pair's sum_third.
      work.value = how.subtract ? minus(lambda, mu) : plus(lambda, mu);
      work.last = 5;
      facts::reason_head_rec reason = pair_reason(facts::kind_angle_relations, a, facts::kind_angle_relations, b).head;
      result = reduce_and_store_angle_terms(work, reason);
      if (result > facts::result_stored) return result;
    }
  return result;
}

int reduce_and_store_angle_terms(angle_work_relation& r, facts::reason_head_rec& reason) {
  for (;;) {
    merge_equal_angles(r);
    drop_zero_angles(r);
    if (r.last < 0) return facts::result_nothing;
    if (r.last <= 2) break;
    const int before = r.last;
    // Every pair i < j goes to the normaliser along with the work relation's coefficients and
    // value. Its third-angle, code and second-value outputs are scratch. The pass counts only
    // through whether the term count drops.
    for (int i = 0; i < r.last; ++i)
      for (int j = r.last; j > i; --j) {
        int third = 0, raw_third = 0;
        std::uint8_t code = 0, raw_code = 0;
        std::string value2 = r.value;
        facts::normalize_angle_relation(r.angles[i], r.angles[j], third, raw_third, r.coefficients[i],
                                        r.coefficients[j], r.value, value2, code, raw_code, 0, reason);
      }
    drop_zero_angles(r);
    // A round that removes no term ends with nothing stored. Each further round therefore has
    // fewer terms, so the loop cannot run forever.
    if (r.last == before || r.last < 0) return facts::result_nothing;
  }
  const facts::angle_relation_operands relation{.angles = {r.angles[0], r.angles[1], r.angles[2]},
                                                .coefficients = {r.coefficients[0], r.coefficients[1], r.coefficients[2]},
                                                .value = r.value};
  facts::reason_rec stored;
  stored.head = reason;
  return facts::add_angle_relation(relation, stored, facts::budget_store_only).result;
}

}  // namespace combine
