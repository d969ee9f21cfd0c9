/*
 * Keeps stored angle relations and line positions in step when the figure's lines change. A point
 * put on a line makes refresh_line_refs take that line's positions afresh. A merged line sends
 * each indexed angle on it through equal_angle_consequences_at_point, which pairs it with older
 * equal angles and hands each pair to triangles_from_equal_angles. An angle replaced by another
 * goes through merge_angle_into and rederive_angle_relations, which move every relation naming its
 * group's quadrant angle onto the new one, negating terms when the two are supplements. Each
 * rewritten relation is renormalized, checked against the stored ones and filed again, so the
 * angle-relation indexes stay sorted by the new key.
 */
#include "facts/lines/changed_line_relations.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "arith/plain_operations.h"
#include "facts/data/angle_relation_tables.h"
#include "facts/data/bisection.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/sorted_tables.h"
#include "facts/tables/angle_groups.h"
#include "facts/tables/angle_index.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/tables/sorted_tables.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/data/store_protocol.h"
#include "facts/tables/angle_relation_tables.h"
#include "facts/follow_ups/triangles_from_equal_angles.h"
#include "facts/lines/line_refs.h"
#include "figure/data/tables.h"

namespace facts {

namespace {

// True only for a positive point on a valid line whose point list holds it; a zero or negative
// point is never on a line.
bool on_line_through(int line, int point) {
  return point > 0 && figure::valid_line(line) && figure::line_at(line).points_on.contains(point);
}

bool has_line_through(const figure::angle_layer_rec& angle, int point) {
  return on_line_through(angle.first_line, point) || on_line_through(angle.second_line, point);
}

// The angles in their order 0, behind the ones out of the index.
std::vector<int> indexed_angles() {
  std::vector<int> list;
  for (int position = figure::unindexed_counts.angles_count + 1; position <= figure::table_counts.angles_count;
       ++position)
    list.push_back(angle_in_order(position, first_order));
  return list;
}

// The indexed relations whose angle in slot `slot` (0 to 2) is `angle`.
std::vector<int> relations_with_angle_in_slot(int angle, int slot) {
  std::vector<int> list;
  // A linear walk over the indexed relations in the sort order of `slot`, keeping those whose
  // angle in that slot is `angle`. The list is a snapshot, so callers may delete and refile
  // relations while looping over it.
  for (int position = figure::unindexed_counts.angle_relations_count + 1;
       position <= figure::table_counts.angle_relations_count; ++position) {
    const int r = angle_relations_table::sort_slot(position, slot);
    const auto& rel = angle_relation_at(r);
    const std::array<int, 3> angles{rel.angle1, rel.angle2, rel.angle3};
    if (angles[slot] == angle) list.push_back(r);
  }
  return list;
}

// An empty coefficient counts as not negative; only the first character is read.
bool negative(const std::string& k) { return !k.empty() && (k[0] == '-' || k[0] == '@'); }

int group_of(int angle) { return angle > 0 ? figure::angle_at(angle).group : 0; }

// The relation's angles in ascending order of their groups, empty places
// last, the first coefficient positive, and the third angles of its pairs
// taken afresh.
void renormalize(angle_relation_layer_rec& r) {
  std::array<std::pair<int, std::string>, 3> terms{
      {{r.angle1, r.coefficients[0]}, {r.angle2, r.coefficients[1]}, {r.angle3, r.coefficients[2]}}};
  // Stable, so ties keep their order. Example: angle 7 in group 5 and angle 3 in group 2, with
  // coefficients 1 and -1, sort to (3, 7, empty) with -1, 1. The sign flip below then makes those
  // coefficients 1, -1 and negates the value.
  std::stable_sort(terms.begin(), terms.end(), [](const auto& x, const auto& y) {
    if ((x.first == 0) != (y.first == 0)) return y.first == 0;
    return std::pair(group_of(x.first), x.first) < std::pair(group_of(y.first), y.first);
  });
  if (negative(terms[0].second)) {
    for (auto& term : terms)
      if (term.first != 0) term.second = arith::multiply("-1", term.second);
    r.value = arith::multiply("-1", r.value);
  }
  r.angle1 = terms[0].first;
  r.angle2 = terms[1].first;
  r.angle3 = terms[2].first;
  // Empty places get coefficient "0" whatever they carried before.
  for (int i = 0; i < 3; ++i) r.coefficients[i] = terms[i].first != 0 ? terms[i].second : "0";
  r.value2 = r.value;
  r.angle_count = static_cast<std::uint8_t>((r.angle1 != 0) + (r.angle2 != 0) + (r.angle3 != 0));
  r.pair_third_angles = {};
  r.pair_raw_third_angles = {};
  r.pair_codes = {};
  r.pair_raw_codes = {};
  const std::array<int, 3> angles{r.angle1, r.angle2, r.angle3};
  // Each adjacent pair of present angles is classified afresh; a pair that classifies to 0 keeps
  // the zeroed fields set above.
  for (int pair = 0; pair < 2; ++pair) {
    if (angles[pair] == 0 || angles[pair + 1] == 0) continue;
    int representative = 0, third = 0;
    std::uint8_t code = 0, raw_code = 0;
    if (classify_angle_pair(angles[pair], angles[pair + 1], representative, third, code, raw_code) == 0) continue;
    r.pair_third_angles[pair] = representative;
    r.pair_raw_third_angles[pair] = third;
    r.pair_codes[pair] = code;
    r.pair_raw_codes[pair] = raw_code;
  }
}

// A relation moved to the supplement changes what it says: a sum of two
// angles may become an equality and the reverse.
void move_between_lists(int record, const std::string& value) {
  auto& r = angle_relation_at(record);
  // A sum whose new value is "0" now states two equal angles, so it joins the equal list and its
  // sub-kind changes. An equality always becomes a sum.
  if (r.sub_kind == sub_kind_angle_sum) {
    remove_from_angle_relation_list(angle_relation_list::sums, record);
    if (value == "0") {
      add_to_angle_relation_list(angle_relation_list::equal, record);
      r.sub_kind = sub_kind_equal_angles;
    }
  } else if (r.sub_kind == sub_kind_equal_angles) {
    remove_from_angle_relation_list(angle_relation_list::equal, record);
    add_to_angle_relation_list(angle_relation_list::sums, record);
    r.sub_kind = sub_kind_angle_sum;
  }
}

}  // namespace

void update_point_positions_on_line(int point, int line) {
  if (!on_line_through(line, point)) return;
  refresh_line_refs(line, 0);
}

int rewrite_angles_for_merged_line(int line, int point, const reason_rec& reason) {
  int result = 0;
  // The first result above result_stored stops the walk. Otherwise the last angle's result is
  // returned, or 0 when no indexed angle lies on the line.
  for (int angle : indexed_angles()) {
    const auto& a = figure::angle_at(angle);
    if (a.first_line != line && a.second_line != line) continue;
    result = equal_angle_consequences_at_point(angle, point, reason);
    if (result > result_stored) return result;
  }
  return result;
}

int equal_angle_consequences_at_point(int angle, int point, const reason_rec& reason) {
  // Held by value, so its fields stay as read here whatever the calls below do to the table.
  const figure::angle_layer_rec a = figure::angle_at(angle);
  int result = 0;
  if (!a.value.empty()) {
    for (int other : indexed_angles()) {
      const auto& e = figure::angle_at(other);
      // Only older angles (smaller numbers) are paired, so each pair runs once, from its newer
      // angle. The premise adds both angles' value relations to a copy of the reason.
      if (other >= angle || e.value != a.value || !has_line_through(e, point)) continue;
      reason_rec copy = reason;
      add_premise(kind_angle_relations, e.value_relation, a.value_relation, 0, copy.head);
      result = triangles_from_equal_angles(angle, other, copy, 0, 0, 0);
      if (result > result_stored) return result;
    }
    return result;
  }
  // Without a known size, stored equalities found in slots 0 and 1 supply the pairs. Here any
  // nonzero result ends the search, and the point is handed on to triangles_from_equal_angles.
  std::vector<int> equalities;
  for (int slot = 0; slot < 2; ++slot) {
    for (int r : relations_with_angle_in_slot(angle, slot)) {
      const auto& rel = angle_relation_at(r);
      if (rel.sub_kind != sub_kind_equal_angles) continue;
      const int other = slot == 0 ? rel.angle2 : rel.angle1;
      if (other <= 0 || other >= angle || !has_line_through(figure::angle_at(other), point)) continue;
      equalities.push_back(r);
    }
    for (int r : equalities) {
      reason_rec copy = reason;
      add_premise(kind_angle_relations, r, 0, 0, copy.head);
      result = triangles_from_equal_angles(angle_relation_at(r).angle1, angle_relation_at(r).angle2, copy, point, 0, 0);
      if (result != 0) return result;
    }
  }
  return result;
}

int rederive_angle_relations(int x, int y, int supplementary) {
  // Nothing moves for a missing angle or for an angle mapped onto itself.
  if (x <= 0 || y <= 0 || x == y) return 0;
  for (int slot = 0; slot < 3; ++slot) {
    for (int r : relations_with_angle_in_slot(x, slot)) {
      angle_relation_layer_rec key = angle_relation_at(r);
      std::array<int*, 3> angles{&key.angle1, &key.angle2, &key.angle3};
      *angles[slot] = y;
      // x is 180 minus y, so k·x becomes −k·y and the value gains 180·(−k). Example: x − z = 0
      // becomes −y − z = −180, an equality turned into a sum; x + z = 180 becomes −y + z = 0.
      if (supplementary) {
        auto& k = key.coefficients[slot];
        k = arith::multiply(k, "-1");
        key.value = arith::add(key.value, arith::multiply("180", k));
      }
      // A value holding 'F' ends the whole rewrite at once, leaving any relations not yet reached
      // still on x.
      if (key.value.find('F') != std::string::npos) return 0;
      // A relation that held y already now names it twice: an equality of
      // x and y says nothing more, and what another leaves is not of the
      // sort its lists file it under, so the relation leaves the index.
      if (std::count_if(angles.begin(), angles.end(), [y](const int* angle) { return *angle == y; }) > 1) {
        delete_fact_from_indexes(index_selector::angle_relations, r, keep_record::no);
        continue;
      }
      renormalize(key);
      int found = 0;
      // When the rewritten key is already stored under another record, r is dropped for good; when
      // the stored record is r itself, nothing changes.
      if (find_in_angle_relations(key, 0, found, give_record)) {
        if (found != r) delete_fact_from_indexes(index_selector::angle_relations, r, keep_record::no);
        continue;
      }
      // Taken out of the indexes while it still holds its old key. It is then rewritten with the
      // new key but keeps its own reason, sub-kind and pending flag, and is filed again.
      delete_fact_from_indexes(index_selector::angle_relations, r, keep_record::yes);
      auto& stored = angle_relation_at(r);
      const reason_head_rec head = stored.head;
      const std::uint8_t sub_kind = stored.sub_kind;
      const int pending = stored.combine_pending;
      stored = key;
      stored.head = head;
      stored.sub_kind = sub_kind;
      stored.combine_pending = pending;
      // A supplement can turn a sum into an equality or back, so the list follows the new value.
      if (supplementary) move_between_lists(r, key.value);
      insert_fact_into_indexes(index_selector::angle_relations, r);
    }
  }
  return 0;
}

int merge_angle_into(int a, int c, const reason_rec& /*reason*/) {
  if (a <= 0 || c <= 0) return 0;
  const auto& group_a = angle_group_at(figure::angle_at(a).group);
  const auto& group_c = angle_group_at(figure::angle_at(c).group);
  // A negative representative quadrant is read as quadrant 0.
  const int case_a = std::max(group_a.representative_quadrant, 0);
  const int case_c = std::max(group_c.representative_quadrant, 0);
  figure::angle_at(a).replaced_by = c;
  const int from = group_a.quadrant_angles[case_a];
  const int to = group_c.quadrant_angles[case_c];
  // Cases that differ by an odd number make the move supplementary: cases 1 and 0 give 1 % 2,
  // nonzero, while cases 2 and 0 give 0. rederive_angle_relations returns 0 on every path, so this
  // function does too.
  return rederive_angle_relations(from, to, (case_a - case_c) % 2 != 0);
}

area_component_rec polygon_component_ref(const figure::polygon_rec& polygon) {
  const auto& v = polygon.vertices;
  // Three vertices name a triangle, found or added. When they form none, the empty component is
  // returned.
  if (polygon.vertex_count == 3) {
    int code = 0;
    const int triangle = find_or_add_triangle(v[0], v[1], v[2], code);
    return triangle > 0 ? area_component_rec{kind_triangle, triangle} : area_component_rec{};
  }
  if (polygon.vertex_count == 4) {
    const int quadrilateral = find_or_add_quadrilateral(v[0], v[1], v[2], v[3]);
    return quadrilateral > 0 ? area_component_rec{kind_quadrilateral, quadrilateral} : area_component_rec{};
  }
  return {};
}

}  // namespace facts
