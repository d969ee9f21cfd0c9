/*
 * Answers angle questions by handing a relation k1*a + k2*b + k3*c = v to judge_angle_relation
 * through test_relation, which marks the position as test-only and uses a fresh reason, and then
 * copying back the records, premises or normal form that call fills. reduce_angle_term is the
 * per-term step of that normal form. It either folds a known size into v, or swaps the angle for
 * its group's representative while keeping v and w consistent. known_angle_value reads the stored
 * size first and asks the relations only when none is stored.
 */
#include "facts/judgements/angle_terms.h"

#include <array>

#include "arith/add.h"
#include "arith/flags.h"
#include "arith/multiply.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/tables/angle_groups.h"
#include "facts/judgements/angle_normal_form.h"
#include "facts/judgements/line_judgements.h"
#include "figure/data/tables.h"

namespace facts {

int reduce_angle_term(int& angle, std::string& coefficient, std::string& v, std::string& w,
                      reason_head_rec& reason, int mode) {
  // Angle 0 or a negative number leaves every argument as it is, with result 0.
  if (angle <= 0) return 0;
  const figure::angle_layer_rec& a = figure::angle_at(angle);
  int approximate = 0;
  if (mode == fold_known_size && !a.value.empty()) {
    // Example: with k = "2", a stored size of 30 and v = 100, v becomes 100 - 60 = 40. The term
    // then vanishes, and the size's own relation joins the premises so the reason still cites
    // where 30 came from.
    v = arith::subtract_value(v, arith::multiply_value(coefficient, a.value, arith::unsimplified, approximate),
                              arith::simplified, approximate);
    add_premise(kind_angle_relations, a.value_relation, 0, 0, reason);
    angle = 0;
    coefficient.assign(1, '0');  // not `= "0"`: g++ 12 warns falsely on that assignment here
    return 0;
  }
  if (a.group <= 0) return 0;
  auto& group = angle_group_at(a.group);
  const int own_case = a.angle_case;
  // The first term met in a group fixes the representative's case, and that term stays as it is.
  if (group.representative_quadrant == -1) {
    group.representative_quadrant = own_case;
    return 0;
  }
  const int representative_case = group.representative_quadrant;
  if (own_case == representative_case) return 0;
  int result = 0;
  // Cases one apart are adjacent angles: A = 180 - R.
  if ((representative_case - own_case) % 2 != 0) {
    const std::string straight = arith::multiply_value(coefficient, "180", arith::unsimplified, approximate);
    v = arith::subtract_value(v, straight, arith::simplified, approximate);
    w = arith::subtract_value(w, straight, arith::simplified, approximate);
    coefficient = arith::multiply_value("-1", coefficient, arith::simplified, approximate);
    result = 1;
  }
  const int representative = group.quadrant_angles[representative_case];
  // The angle is replaced only when the group holds an angle for the representative case.
  if (representative != 0) angle = representative;
  return result;
}

int coefficient_code(const std::string& text) {
  // A plain text match, so any other spelling of the same number gives 0.
  static const std::array<const char*, 11> small{"1", "+1", "#1", "-1", "@1", "2", "+2", "#2", "-2", "@2", "0"};
  for (const char* s : small)
    if (text == s) return -1;
  return 0;
}

namespace {

// A test-only judgement of k1*a + k2*b + k3*c = v on a reason of its own.
int test_relation(int a, int b, int c, const std::string& k1, const std::string& k2, const std::string& k3,
                  std::string& v, const std::string& w, std::array<int, 3>& records, angle_relation_layer_rec& normal,
                  reason_rec& reason) {
  std::array<int, 8> positions{};
  // Only the first of the eight position slots is set; the rest stay 0.
  positions[0] = position_test_only;
  return judge_angle_relation(a, b, c, k1, k2, k3, v, w, records, positions, normal, reason, source_plain);
}

}  // namespace

int judge_equal_angles(int a, int b, int& record1, int& record2) {
  if (a == 0 || b == 0) return 0;
  std::string v = "0";
  std::array<int, 3> records{};
  angle_relation_layer_rec normal;
  reason_rec reason;
  // Asks a - b = 0 with v and w both "0"; the first two entries of records are passed back.
  const int result = test_relation(a, b, 0, "1", "-1", "0", v, "0", records, normal, reason);
  record1 = records[0];
  record2 = records[1];
  return result;
}

int judge_supplementary_angles(int a, int b, reason_head_rec& premises, int& same_vertex) {
  if (a > 0 && b > 0) {
    const auto& x = figure::angle_at(a);
    const auto& y = figure::angle_at(b);
    // This test runs before the judgement and whatever that answers; same_vertex is only ever set
    // here, so the caller has to clear it.
    if (x.vertex == y.vertex && x.first_line == y.second_line && x.second_line == y.first_line) same_vertex = -1;
  }
  std::string v = "180";
  std::array<int, 3> records{};
  angle_relation_layer_rec normal;
  reason_rec reason;
  // Asks a + b = 180 with v and w both "180"; only the premises are passed back, not the records.
  const int result = test_relation(a, b, 0, "1", "1", "0", v, "180", records, normal, reason);
  copy_premises(reason.head, premises);
  return result;
}

int judge_angle_relation_texts(int a, int b, const std::string& k1, const std::string& k2, const std::string& v,
                               const std::string& w, int& record1, int& record2, int& x1, int& x2, std::string& c1,
                               std::string& c2, std::string& cv) {
  // v arrives const while test_relation takes the value by non-const reference, so a local copy is
  // passed and the caller's text is unchanged.
  std::string value = v;
  std::array<int, 3> records{};
  angle_relation_layer_rec normal;
  reason_rec reason;
  const int result = test_relation(a, b, 0, k1, k2, "0", value, w, records, normal, reason);
  record1 = records[0];
  record2 = records[1];
  // The normal form is copied out whatever the result is.
  x1 = normal.angle1;
  x2 = normal.angle2;
  c1 = normal.coefficients[0];
  c2 = normal.coefficients[1];
  cv = normal.value;
  return result;
}

int known_angle_value(int angle, std::string& size, std::string& w, int& record, reason_head_rec& premises) {
  // Outputs are cleared first, so an early return of 0 leaves no stale record or premise count.
  record = 0;
  premises.premise_count = 0;
  if (angle <= 0) return 0;
  const auto& a = figure::angle_at(angle);
  if (!a.value.empty()) {
    size = a.value;
    record = a.value_relation;
    // The premises are copied only for a record inside the relations table; otherwise -1 is still
    // returned with no premises.
    if (record >= 1 && record <= figure::table_counts.angle_relations_count) {
      const auto& head = angle_relation_at(record).head;
      copy_premises(head, premises);
    }
    return -1;
  }
  std::array<int, 3> records{};
  angle_relation_layer_rec normal;
  reason_rec reason;
  reason.head = premises;
  // Asks 1*angle = size with the size text as the value, so the answer comes back in size. The
  // reason was seeded from premises, so its premises come back there.
  const int result = test_relation(angle, 0, 0, "1", "0", "0", size, w, records, normal, reason);
  record = records[0];
  copy_premises(reason.head, premises);
  return result;
}

}  // namespace facts
