/*
 * Checks whether a term is stored, and finds every term that holds a given quantity in a given
 * place. The search runs on the term table's three sort columns by bisection. For order k,
 * order_key rotates the three quantities to start at place k and appends the operator. judge_term
 * reports the found record, or else the insertion positions for every order.
 */
#include "facts/judgements/term_judgement.h"

#include <tuple>

#include "facts/data/bisection.h"
#include "facts/judgements/line_judgements.h"
#include "facts/terms/terms.h"
#include "figure/data/table_counts.h"

namespace facts {

namespace {

auto order_key(const term_layer_rec& t, int order) {
  const std::array<std::array<int, 2>, 3> q{t.factor1, t.factor2, t.third};
  // Example: order 1 gives (factor2, third, factor1, operator).
  return std::tuple(q[order % 3], q[(order + 1) % 3], q[(order + 2) % 3], t.operator_char);
}

}  // namespace

bool judge_term(const term_layer_rec& key, term_judgement_rec& out) {
  // Read before `out` is reset, since the reset clears the mode.
  const bool where = out.mode == position_store_unindexed;
  out = {};
  out.mode = where ? position_store_unindexed : 0;
  const int n = figure::table_counts.terms_count;
  for (int order = 0; order < term_orders; ++order) {
    const auto wanted = order_key(key, order);
    int q = 0;
    // Only order 0 is asked for a record, and only when the caller is not asking for positions.
    const int found = bisect_sort_column(
        n, 1, false, [order](int position) { return term_at(position).sort_slots[order]; },
        [&](int record) { return compare_keys(wanted, order_key(term_at(record), order)); }, q,
        order == 0 && !where ? give_record : give_position);
    // When the term is found and the caller asked for positions, the reply is its order-0 position
    // with false.
    if (found != 0 && order == 0 && where) {
      out.after[0] = q;
      return false;
    }
    if (found != 0 && order == 0) {
      out.record = q;
      return true;
    }
    out.after[order] = q;
  }
  return false;
}

std::vector<int> find_in_terms(const std::array<int, 2>& quantity, int slot) {
  const int n = figure::table_counts.terms_count;
  // The range between the quantity followed by the lowest and by the
  // highest next quantity.
  const auto position_of = [&](int bound) {
    term_layer_rec key;
    std::array<std::array<int, 2>*, 3> q{&key.factor1, &key.factor2, &key.third};
    *q[slot] = quantity;
    *q[(slot + 1) % 3] = {bound, 0};
    const auto wanted = order_key(key, slot);
    int position = 0;
    bisect_sort_column(
        n, 1, false, [slot](int p) { return term_at(p).sort_slots[slot]; },
        [&](int record) { return compare_keys(wanted, order_key(term_at(record), slot)); }, position, give_position);
    return position;
  };
  std::vector<int> found;
  // The second quantity is bounded above and below, so the range holds exactly the terms whose
  // `slot` quantity matches. The low bound's position itself is excluded, and slots below 1 are
  // skipped.
  const int last = position_of(sort_key_high);
  for (int p = position_of(sort_key_low) + 1; p <= last; ++p)
    if (const int t = term_at(p).sort_slots[slot]; t >= 1) found.push_back(t);
  return found;
}

}  // namespace facts
