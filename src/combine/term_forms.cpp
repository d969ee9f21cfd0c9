/*
 * Turns stored quantities into placed segments and files terms, forms of terms and segment lengths
 * through the term and segment stores, turning away an empty number or one holding the letter F
 * before any store is called.
 */
#include "combine/term_forms.h"

#include "arith/plain_operations.h"
#include "facts/data/store_protocol.h"
#include "facts/stores/segment_stores.h"
#include "facts/terms/equations_of_terms.h"
#include "facts/terms/terms.h"

namespace combine {

placed_segment segment_of(const facts::quantity_rec& q) {
  if (!q.segment()) return {};
  // The quantity's code field stands as the second point.
  return {q.a, q.code, q.pos_a, q.pos_b, q.line};
}

placed_segment placed_quantity(const facts::quantity_rec& q) { return {q.a, q.code, q.pos_a, q.pos_b, q.line}; }

int file_term(const placed_segment& first, char op, const placed_segment& second, int& term, std::string& factor) {
  char o = op;
  // The term is cleared before filing; both quantities go in with coefficient 1, and any factor
  // comes back in factor.
  term = 0;
  return facts::add_equation_of_terms(first.a, first.b, second.a, second.b, o,
                                      {first.pos_a, first.pos_b, second.pos_a, second.pos_b}, first.line, second.line,
                                      "1", "1", factor, term);
}

int record_form(int subject, const std::string& c, const placed_segment& first, char op, const placed_segment& second,
                const facts::reason_head_rec& premises) {
  // A multiplier that is empty or holds the letter F records nothing.
  if (c.empty() || c.find('F') != std::string::npos) return facts::result_nothing;
  // The hand-over ties the filed term to subject as equal to c times it, on the given premises.
  facts::term_hand_over with;
  with.multiplier = c;
  with.reason.head = premises;
  with.equal_term = subject;
  char o = op;
  std::string factor;
  int made = 0;
  return facts::add_equation_of_terms(first.a, first.b, second.a, second.b, o,
                                      {first.pos_a, first.pos_b, second.pos_a, second.pos_b}, first.line, second.line,
                                      "1", "1", factor, made, with);
}

int store_length(const placed_segment& s, const std::string& value, const facts::reason_rec& reason) {
  if (s.none() || value.empty() || value.find('F') != std::string::npos) return facts::result_nothing;
  // The length is filed only in the store, under budget_store_only.
  return facts::add_segment_length({s.a, s.b, value, s.pos_a, s.pos_b, s.line}, reason, facts::budget_store_only)
      .result;
}

// A resolved field of -1 marks the term as resolved.
bool resolved_term(int term) { return facts::valid_term(term) && facts::term_at(term).resolved == -1; }

}  // namespace combine
