#include "facts/judgements/triangle_judgements.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "facts/data/bisection.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/judgements/line_judgements.h"
#include "facts/stores/store_skeleton.h"
#include "facts/tables/packed_keys.h"
#include "facts/follow_ups/self_correspondence.h"
#include "figure/angles.h"
#include "figure/data/registry.h"
#include "figure/data/tables.h"
#include "figure/vertex_codes.h"

namespace facts {

namespace {

// A triangle's three vertices packed a byte each, first the highest, so
// that the words of one order sort as the vertices read in that order.
bool packed_triangle(const triangle_layer_rec& t, std::uint64_t& word) {
  word = 0;
  for (const int v : t.vertices) {
    if (v < 0 || v > 255) return false;
    word = word << 8 | static_cast<std::uint64_t>(v);
  }
  return true;
}

// Order k reads the vertices from the k-th on, round the triangle.
std::uint64_t in_order(std::uint64_t word, int order) {
  const int shift = 8 * order;
  return order == 0 ? word : ((word << shift) | (word >> (24 - shift))) & 0xFFFFFFu;
}

// Filing a point's triangles bisects three orders for each; a record is
// kilobytes long, a word eight bytes. The words follow the records as
// packed_keys_rec tells: a deletion renumbers or empties records in place.
packed_keys_rec packed_triangle_keys;

const bool packed_keys_registered = figure::register_table(
    {"triangle_keys", [](int layer) { packed_triangle_keys.save(layer); },
     [](int layer, const figure::table_counts_rec& saved) {
       packed_triangle_keys.restore(layer, saved.triangles_count);
     },
     [] { packed_triangle_keys.forget(); }, [](const figure::deleted_element&) { packed_triangle_keys.forget(); },
     figure::follow_stage::derived, nullptr});

// Order 0 of a pair table by the two triangles alone: a pair is stored
// once, whatever its correspondence.
template <typename Table>
int find_pair(const triangle_pair_layer_rec& key, int& q) {
  const auto record_at = [](int position) { return Table::live(position).head.sort_slots[0]; };
  const auto compare = [&key](int record) {
    const auto& stored = Table::live(record);
    return compare_pairs(key.triangles[0], key.triangles[1], stored.triangles[0], stored.triangles[1]);
  };
  return bisect_sort_column(Table::kind.index.count(), 1, true, record_at, compare, q, give_record);
}

// The key of t1, t2 smaller first, with the code that maps its first
// triangle's vertices onto the second's.
triangle_pair_layer_rec pair_key(int t1, int t2, int code1, int code2) {
  triangle_pair_layer_rec key;
  if (t2 < t1) {
    std::swap(t1, t2);
    std::swap(code1, code2);
  }
  key.triangles = {t1, t2};
  key.code = figure::relative_vertex_map(code1, code2);
  return key;
}

// The same two triangles stored under another correspondence map each
// onto itself. What that gives is stored and reported; the main loop runs
// its consequences, and a judgement has no result byte to hand on.
void derive_symmetries(const triangle_pair_layer_rec& key, triangle_pair_layer_rec stored,
                       const reason_head_rec& reason) {
  if (stored.code == key.code) return;
  reason_rec block;
  block.head = reason;
  derive_self_correspondence_facts(key, stored.code, block, stored.head, budget_store_only);
}

// The code of naming the triangle of ascending `vertices` as (a, b, c); 0
// when they are other points.
int naming_code(int a, int b, int c, const std::array<int, 3>& vertices) {
  const std::array<int, 3> given{a, b, c};
  for (int naming : {1, 2, 3, -1, -2, -3}) {
    int i0 = 0, i1 = 0, i2 = 0;
    figure::vertex_map_order(naming, i0, i1, i2);
    if (std::array{given[i0], given[i1], given[i2]} == vertices) return naming;
  }
  return 0;
}

}  // namespace

int order_triangle_vertices(int a, int b, int c, triangle_layer_rec& key, int& code) {
  if (a == b || b == c || a == c || a == 0 || b == 0 || c == 0) return 0;
  int record = 0, position = position_test_only, line = 0, p1 = 0, p2 = 0, p3 = 0;
  std::array<int, 2> positions{};
  reason_head_rec reason;
  if (judge_collinear_points(a, b, c, record, position, positions, line, reason, p1, p2, p3)) return 0;
  const std::array<int, 3> given{a, b, c};
  const std::array<int, 3> v{p1, p2, p3};
  // Three points on one line, though no fact says so, make no angle.
  std::array<int, 3> signed_angles{};
  for (int k = 0; k < 3; ++k) {
    std::string size;
    signed_angles[k] = figure::angle_number(v[(k + 2) % 3], v[k], v[(k + 1) % 3], size, 0);
    if (signed_angles[k] == 0) return 0;
    key.vertex_angles[k] = std::abs(signed_angles[k]);
  }
  // The angle at Vk named (V(k+2), Vk, V(k+1)) has its first line through
  // V(k+2) when its number is positive: the angles at V0 and V1 hold all
  // three sides.
  const auto line_to = [&](int k, bool to_k2) {
    const auto& angle = figure::angle_at(key.vertex_angles[k]);
    return (signed_angles[k] > 0) == to_k2 ? angle.first_line : angle.second_line;
  };
  key.side_lines = {line_to(1, false), line_to(0, true), line_to(1, true)};
  key.vertices = v;
  const int naming = naming_code(given[0], given[1], given[2], key.vertices);
  if (naming == 0) return 0;
  code = naming;
  return 1;
}

namespace {

// The triangle filed for a, b, c, found by its points alone: its angles,
// which ordering the points works out from the figure again, were found
// when it was filed. 0 when none is filed, or when a point may not make an
// angle or the points are known collinear (ordering the points then
// gives no triangle, or answers for itself).
int filed_triangle(int a, int b, int c, int& code) {
  if (a == b || b == c || a == c) return 0;
  for (int p : {a, b, c})
    if (p < 1 || p > figure::table_counts.points_count || figure::point_at(p).name.empty() ||
        figure::point_at(p).exclusion != figure::exclusion_ordinary)
      return 0;
  int record = 0, position = position_test_only, line = 0;
  std::array<int, 2> positions{};
  reason_head_rec reason;
  triangle_layer_rec key;
  if (judge_collinear_points(a, b, c, record, position, positions, line, reason, key.vertices[0], key.vertices[1],
                             key.vertices[2]))
    return 0;
  int q = 0;
  if (!find_in_triangles(key, 0, q, give_record)) return 0;
  code = naming_code(a, b, c, key.vertices);
  return code == 0 ? 0 : q;
}

}  // namespace

int find_in_triangles(const triangle_layer_rec& key, int order, int& q, int position_flag) {
  std::uint64_t packed = 0;
  const int count = triangles_traits::count();
  // Records above the count are gone or about to be filed anew.
  packed_triangle_keys.keep_up_to(count);
  if (!packed_triangle(key, packed) ||
      !packed_triangle_keys.read_up_to(count, [](int r, std::uint64_t& word) {
        return packed_triangle(triangles_table::live(r), word);
      }))
    return triangles_table::find(key, order, q, position_flag);
  const auto& words = packed_triangle_keys.words;
  const auto record_at = [order](int position) { return triangles_table::sort_slot(position, order); };
  const auto compare = [wanted = in_order(packed, order), &words, order](int record) {
    return compare_words(wanted, in_order(words[static_cast<std::size_t>(record)], order));
  };
  const search_start start = triangles_traits::start(order);
  return bisect_sort_column(count, start.low, start.skip_empty, record_at, compare, q, position_flag);
}

int find_or_add_triangle(int a, int b, int c, std::array<int, 3>& sides, std::array<int, 3>& angles, int& code) {
  triangle_layer_rec key;
  code = 0;
  if (const int filed = filed_triangle(a, b, c, code); filed != 0) {
    std::array<int, 3> vertices{}, indices{};
    triangle_parts_by_case(filed, code, vertices, angles, sides, indices);
    return filed;
  }
  code = 0;
  if (!order_triangle_vertices(a, b, c, key, code)) return 0;
  int q = 0;
  if (find_in_triangles(key, 0, q, give_record)) {
    std::array<int, 3> vertices{}, indices{};
    triangle_parts_by_case(q, code, vertices, angles, sides, indices);
    return q;
  }
  const reason_rec given;
  std::array<int, 3> unwritten{};
  add_triangle(0, 0, 0, key, q, unwritten, code, given, 0);
  std::array<int, 3> vertices{}, indices{}, new_angles{};
  triangle_parts_by_case(q, code, vertices, new_angles, sides, indices);
  return q;
}

int find_or_add_triangle(int a, int b, int c, int& code) {
  std::array<int, 3> sides{}, angles{};
  return find_or_add_triangle(a, b, c, sides, angles, code);
}

int find_triangle(const triangle_layer_rec& key) {
  int q = 0;
  return find_in_triangles(key, 0, q, give_record) ? q : 0;
}

int judge_congruent_triangles(int t1, int t2, int code1, int code2, int& record, int& position, int& position1,
                              triangle_pair_layer_rec& key, const reason_head_rec& reason,
                              bool any_correspondence) {
  record = 0;
  if (t1 == t2) return -1;
  key = pair_key(t1, t2, code1, code2);
  int q = 0;
  if (!find_pair<congruent_triangles_table>(key, q)) {
    if (position == position_test_only) return 0;
    position = q;
    congruent_triangles_table::find(key, 1, position1, give_position);
    return 0;
  }
  // Stored under another correspondence, both triangles have a symmetry;
  // asked for this correspondence alone, the fact is not known.
  if (position == position_test_only && !any_correspondence && congruent_triangles_table::live(q).code != key.code)
    return 0;
  record = q;
  if (position != position_test_only) derive_symmetries(key, congruent_triangles_table::live(q), reason);
  return -1;
}

int judge_congruent_by_points(int a, int b, int c, int d, int e, int f, int& record, int& position, int& position1,
                              triangle_pair_layer_rec& key, const reason_head_rec& reason,
                              bool any_correspondence) {
  int code1 = 0, code2 = 0;
  const int t1 = find_or_add_triangle(a, b, c, code1);
  const int t2 = find_or_add_triangle(d, e, f, code2);
  record = 0;
  if (t1 == 0 || t2 == 0) return 0;
  return judge_congruent_triangles(t1, t2, code1, code2, record, position, position1, key, reason,
                                   any_correspondence);
}

int judge_similar_triangles(int t1, int t2, int code1, int code2, int& record, int& position, int& position1,
                            triangle_pair_layer_rec& key, reason_head_rec& reason, int& kind,
                            bool any_correspondence) {
  record = 0;
  if (t1 == t2) return -1;
  key = pair_key(t1, t2, code1, code2);
  const bool test_only = position == position_test_only;
  int q = 0;
  // A congruence under another correspondence answers a test of this one
  // only with the correspondence flag: it says nothing of these vertices.
  if (find_pair<congruent_triangles_table>(key, q) &&
      (!test_only || any_correspondence || congruent_triangles_table::live(q).code == key.code)) {
    record = test_only ? q : 0;
    kind = kind_congruent_triangles;
    if (!test_only) derive_symmetries(key, congruent_triangles_table::live(q), reason);
    return -1;
  }
  if (find_pair<similar_triangles_table>(key, q)) {
    record = q;
    kind = kind_similar_triangles;
    if (test_only && !any_correspondence && similar_triangles_table::live(q).code != key.code) {
      record = 0;
      return 0;
    }
    if (test_only) return -1;
    add_premise(kind_similar_triangles, q, 0, 0, reason);
    derive_symmetries(key, similar_triangles_table::live(q), reason);
    return -1;
  }
  if (test_only) return 0;
  position = q;
  similar_triangles_table::find(key, 1, position1, give_position);
  return 0;
}

int judge_similar_by_points(int a, int b, int c, int d, int e, int f, int& record, int& position, int& position1,
                            triangle_pair_layer_rec& key, reason_head_rec& reason, int& kind,
                            bool any_correspondence) {
  int code1 = 0, code2 = 0;
  const int t1 = find_or_add_triangle(a, b, c, code1);
  const int t2 = find_or_add_triangle(d, e, f, code2);
  return judge_similar_triangles(t1, t2, code1, code2, record, position, position1, key, reason, kind,
                                 any_correspondence);
}

}  // namespace facts
