#include "facts/tables/angle_groups.h"

#include <cstdint>
#include <utility>

#include "facts/data/bisection.h"
#include "facts/data/fact_kinds.h"
#include "facts/tables/angle_index.h"
#include "facts/judgements/angle_terms.h"
#include "facts/judgements/angle_pairs.h"
#include "figure/data/registry.h"
#include "figure/data/tables.h"
#include "figure/data/table_growth.h"

namespace facts {

angle_group_tables angle_group_data;

namespace {

// A group of a line that went is emptied where it stands and leaves its
// order's sequence, which is filed anew; the other groups follow their
// lines, and an angle that went leaves its quadrant. The size of a group
// stays: it is a size of its lines.
void follow_deletion(const figure::deleted_element& gone) {
  using figure::element_kind;
  if (gone.kind == element_kind::circle) return;
  forget_packed_group_keys();
  bool emptied = false;
  for (int g = 1; g <= figure::table_counts.angle_groups_count; ++g) {
    auto& group = angle_group_at(g);
    for (int& angle : group.quadrant_angles)
      if (figure::part_gone(figure::part_kind::angle, angle)) angle = 0;
    if (gone.is(element_kind::line, group.group_lines[0]) || gone.is(element_kind::line, group.group_lines[1])) {
      group.group_lines = {};
      group.quadrant_angles = {};
      emptied = true;
      continue;
    }
    for (int& line : group.group_lines) line = gone.follow(element_kind::line, line);
  }
  if (emptied) rebuild_angle_group_orders();
}

// The size and its reason are forgotten with the relation that gave them.
void forget_taken_facts() {
  for (int g = 1; g <= figure::table_counts.angle_groups_count; ++g) {
    auto& group = angle_group_at(g);
    if (!figure::fact_taken(kind_angle_relations, group.value_relation)) continue;
    group.value_relation = 0;
    group.group_value.clear();
    group.value_reason = {};
  }
}

const bool registered = figure::register_table(
    {"angle_groups",
     [](int layer) { figure::save_records(angle_group_data.angle_groups, figure::table_counts.angle_groups_count, layer); },
     [](int layer, const figure::table_counts_rec& saved) {
       figure::restore_records(angle_group_data.angle_groups, saved.angle_groups_count,
                               figure::table_counts.angle_groups_count, layer);
     },
     [] { angle_group_data = angle_group_tables{}; }, follow_deletion, figure::follow_stage::parts, forget_taken_facts});

}  // namespace

namespace {

// d1.x * d0.y - d1.y * d0.x of the two lines' directions from end1 to end2;
// negative when the pair must be swapped.
std::int64_t orientation(int line0, int line1) {
  const auto& l0 = figure::line_at(line0);
  const auto& l1 = figure::line_at(line1);
  const auto& a = figure::point_at(l0.end1);
  const auto& b = figure::point_at(l0.end2);
  const auto& c = figure::point_at(l1.end1);
  const auto& d = figure::point_at(l1.end2);
  const std::int64_t d0x = b.x - a.x, d0y = b.y - a.y;
  const std::int64_t d1x = d.x - c.x, d1y = d.y - c.y;
  return d1x * d0y - d1y * d0x;
}

// Puts the lines in orientation order: the second line's direction turned
// against the first's comes first.
void orient(angle_group_layer_rec& key) {
  const auto [l0, l1] = key.group_lines;
  if (figure::valid_line(l0) && figure::valid_line(l1) && orientation(l0, l1) < 0)
    std::swap(key.group_lines[0], key.group_lines[1]);
}

// Files `key` as a new group with no representative yet.
int file_new_group(angle_group_layer_rec key) {
  int after0 = 0, after1 = 0;
  find_in_angle_groups(key, first_order, after0, give_position);
  find_in_angle_groups(key, second_order, after1, give_position);

  auto& count = figure::table_counts.angle_groups_count;
  auto& table = angle_group_data.angle_groups;
  figure::make_room(table, count + 2, count + 11);
  ++count;
  // Every layer blanked in place: a whole blank record built and moved in
  // cost more than the look-ups that found the group missing.
  static const angle_group_layer_rec blank{};
  for (auto& layer : table[count].layers) layer = blank;
  key.representative_quadrant = -1;
  angle_group_at(count) = key;
  file_new_angle_group(count, after0, after1);
  return count;
}

}  // namespace

void find_or_add_angle_group(const angle_group_layer_rec& templ, int mode, int& number, int flag) {
  angle_group_layer_rec key = templ;
  int q = 0;
  if (mode < 0 && flag == 0 && find_in_angle_groups(key, first_order, q, give_record)) {
    number = q;
    return;
  }
  orient(key);
  if (find_in_angle_groups(key, first_order, q, give_record)) {
    number = q;
    return;
  }
  number = file_new_group(key);
}

int add_new_angle_group(int line1, int line2) {
  angle_group_layer_rec key;
  key.group_lines = {line1, line2};
  orient(key);
  return file_new_group(key);
}

void add_angle_group_of_lines(int line1, int line2) {
  angle_group_layer_rec templ;
  templ.group_lines = {line1, line2};
  int number = 0;
  find_or_add_angle_group(templ, 0, number, 0);
}

int classify_angle_pair(int a, int b, int& representative, int& third, std::uint8_t& code, std::uint8_t& raw_code) {
  representative = third = 0;
  code = raw_code = 0;
  angle_pair_rec pair;
  if (!relate_angle_pair(a, b, pair)) return 0;
  int chosen = 0;
  std::uint8_t over_supplement = 0;
  switch (pair.code) {
    case 3: case 5: chosen = pair.sum_third, over_supplement = 15; break;
    case 4: case 6: chosen = pair.first, over_supplement = pair.code == 4 ? 23 : 24; break;
    case 7: case 8: chosen = pair.second, over_supplement = pair.code == 8 ? 23 : 24; break;
    case 9: case 10: chosen = pair.sum_third, over_supplement = 16; break;
    case 15: case 17: chosen = pair.straight_third, over_supplement = 3; break;
    case 16: case 18: chosen = pair.straight_third, over_supplement = 9; break;
    default: return 0;
  }
  raw_code = code = pair.code;
  // Codes 16 and 18 state their relation through the representative alone.
  third = pair.code == 16 || pair.code == 18 ? 0 : chosen;
  representative = chosen;
  std::string coefficient, v, w;
  reason_head_rec unused;
  if (reduce_angle_term(representative, coefficient, v, w, unused, reduce_to_representative) == 1)
    code = over_supplement;
  return -1;
}

}  // namespace facts
