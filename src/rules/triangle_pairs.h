// Triangle pairs that two angles make congruent or similar once an
// auxiliary point is added, the candidate lists the auxiliary search reads,
// and a triangle's perimeter carried to its congruent and similar partners.
#pragma once

#include <array>

#include "facts/data/reason_records.h"
#include "facts/data/triangle_tables.h"

namespace rules {

// What the two angles given to the search are to each other.
constexpr int pair_search_supplementary = 0;  // they add up to 180
constexpr int pair_search_sixty_apart = 1;    // the first is 60 larger

// The prover phase from which a pair's equal sides and proportions are
// stored as facts instead of being put aside for the auxiliary search.
constexpr int pair_facts_stored_phase = 5;

using view = facts::triangle_view_rec;

// The view with its positions in the order i, j, k, and the orientation of
// that order against the triangle's stored one.
view view_in_order(const view& v, int i, int j, int k);

// The triangle pairs of angles a and b (their views), recorded as pairs
// that give an equal side or a proportion after one auxiliary point, and
// offered to the candidate lists. `filter` other than 0 takes only pairs
// with a marked view. The result of the last congruence stored, a result
// above 1 at once.
int find_congruent_or_similar_pair(int a, int b, int mode, int filter, const facts::reason_rec& reason);

// Records views a and b (in corresponding order) as a congruence through an
// auxiliary point on positions (b0, b1), unless `record` names one already
// (1 or more: derive for it), then derives the side from position c to d:
// put aside for the auxiliary search while proving forward, stored from
// pair_facts_stored_phase on. `record` receives the pair's number (0 when
// refused: a view whose first two sides are known equal). 1 for a new
// record, or the store's result.
int congruent_pair_equal_segments(view a, view b, int b0, int b1, int c, int d, int& record,
                                  const facts::reason_rec& reason, const facts::reason_head_rec& given);

// The congruence of views a and b through an auxiliary point under two
// angles and a side: `found` (their premises) takes the rule AAS.
int congruent_pair_by_two_angles(const view& a, const view& b, int b0, int b1, int c, int d, int& record,
                                 const facts::reason_rec& found, const facts::reason_head_rec& given);

// The same for a similarity; what it derives is the proportion
// (c-d of a) : (1-2 of a) = (c-d of b) : (1-2 of b). The store's result.
int similar_pair_proportions(view a, view b, int b0, int b1, int c, int d, int& record, const facts::reason_rec& reason,
                             const facts::reason_head_rec& given);

// Offers views a and b to the candidate lists, given per position whether
// the opposite sides are known equal (1) and how the angles there are
// known (facts::angles_not_known_equal ...).
void compare_triangle_angle_values(const view& a, const view& b, const std::array<int, 3>& side_flags,
                                   const std::array<int, 3>& angle_flags);

void add_to_candidate_list1(const view& a, const view& b);
void add_to_candidate_list2(const view& a, const view& b);
void add_to_candidate_list3(const view& a, const view& b);

// Triangle t's known perimeter given to each congruent or similar partner
// whose perimeter is unknown, as the sum of its three sides. Results above
// 1 end it.
int apply_corresponding_parts_rules(int triangle);

}  // namespace rules
