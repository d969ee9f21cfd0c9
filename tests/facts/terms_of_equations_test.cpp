// Terms filed for equations, the facts a term's value means, and an
// equality of two products. A(100), B(220), C(280), D(340) lie in this
// order on line 1 (AB drawn longer than BC, BC as long as CD); E, F, G
// off it on lines EF, FG, EG.
#include "facts/terms/equations_of_terms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "facts/data/equations.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/stores/segment_stores.h"
#include "judgement_fixture.h"

namespace facts::testing {
namespace {

using facts::premise_rec;

class TermsOfEquationsTest : public JudgementTest {
 protected:
  void SetUp() override {
    JudgementTest::SetUp();
    A = point("A", 100, 100);
    B = point("B", 220, 100);
    C = point("C", 280, 100);
    D = point("D", 340, 100);
    E = point("E", 100, 300);
    F = point("F", 200, 300);
    G = point("G", 300, 250);
    line({A, B, C, D});
    line({E, F});
    line({F, G});
    line({E, G});
  }

  // Files a term with coefficients k1 and k2 and returns its number, or 0 when none is filed. The
  // settled operator stays in the local `op`, and the factor is dropped.
  static int file(int a, int b, int c, int d, char op, const std::string& k1 = "1", const std::string& k2 = "1") {
    std::string factor;
    int term = 0;
    add_equation_of_terms(a, b, c, d, op, {}, 0, 0, k1, k2, factor, term);
    return term;
  }
  static int given_length(int p, int q, const std::string& v) {
    // Stores |pq| = v with the store-only budget and returns the new record's number, which the
    // tests then expect as a premise.
    return add_segment_length({p, q, v}, {}, budget_store_only).record;
  }
  // The stored length of segment pq; empty when none.
  static std::string length_of(int p, int q) {
    // A linear scan of all stored lengths that matches the segment in either direction; the first
    // match wins.
    for (int r = 1; r <= figure::table_counts.segment_lengths_count; ++r) {
      const auto& l = segment_lengths_table::live(r);
      if ((l.points[0] == p && l.points[1] == q) || (l.points[0] == q && l.points[1] == p)) return l.value;
    }
    return {};
  }
  static std::vector<premise_rec> premises_of_length(int p, int q) {
    // The same scan, returning the first `premise_count` premises of the matching length, or an
    // empty list when there is none.
    for (int r = 1; r <= figure::table_counts.segment_lengths_count; ++r) {
      const auto& l = segment_lengths_table::live(r);
      if ((l.points[0] == p && l.points[1] == q) || (l.points[0] == q && l.points[1] == p))
        return {l.head.premises.begin(), l.head.premises.begin() + l.head.premise_count};
    }
    return {};
  }

  int A = 0, B = 0, C = 0, D = 0, E = 0, F = 0, G = 0;
};

// The cases run in order against one table, so "turned round" finds term 1 from the first case and
// "that segment alone" finds term 2 from the third.
TEST_F(TermsOfEquationsTest, ATermIsFiledOnceInItsCanonicalForm) {
  struct term_case {
    const char* what;
    std::array<int, 4> parts;
    char op;
    std::string k1, k2;
    int number;  // 0: no term
    // `settled` is the operator add_equation_of_terms leaves in `op`; `factor` is the coefficient
    // text it reports.
    char settled;
    std::string factor;
  };
  // Filed in this order: each case sees the terms of the cases before it.
  const term_case cases[] = {
      {"adjoining pieces", {A, B, B, C}, '*', "1", "1", 1, '*', "1"},
      {"the same product turned round", {C, B, B, A}, '*', "1", "1", 1, '*', "1"},
      {"a product without a first part", {0, 0, D, C}, '*', "1", "1", 2, '~', "1"},
      {"that segment alone", {C, D, 0, 0}, '~', "1", "1", 2, '~', "1"},
      {"a segment over itself", {A, B, B, A}, '/', "1", "1", 0, '/', ""},
      {"nothing", {0, 0, 0, 0}, '*', "1", "1", 0, '*', ""},
      {"a ratio of two lines", {E, F, A, B}, '/', "2", "3", 3, '/', "2/3"},
  };
  for (const term_case& c : cases) {
    SCOPED_TRACE(c.what);
    char op = c.op;
    std::string factor;
    // Starts at −1, so a call that never writes the term number fails even a case that expects 0.
    int term = -1;
    const int before = figure::table_counts.terms_count;
    const int result = add_equation_of_terms(c.parts[0], c.parts[1], c.parts[2], c.parts[3], op, {}, 0, 0, c.k1,
                                             c.k2, factor, term);
    EXPECT_EQ(term, c.number);
    // The result is 1 only when a new term was filed, seen as a number above the count before the
    // call; finding an existing term gives 0.
    EXPECT_EQ(result, c.number > before ? 1 : 0);
    EXPECT_EQ(op, c.settled);
    // The factor is checked only when a term came back, which is not the case for AB/BA or the
    // all-zero term.
    if (c.number > 0) {
      EXPECT_EQ(factor, c.factor);
    }
  }
  // Only three distinct terms exist after seven cases: AB·BC, CD and EF/AB.
  EXPECT_EQ(figure::table_counts.terms_count, 3);
  // AB·BC, with B between A and C, keeps AC as its third segment and line relation 3.
  EXPECT_EQ(term_at(1).third, (std::array{A, C}));
  EXPECT_EQ(term_at(1).line_relation, 3);
  // The product with an empty first part was filed as the single segment CD, its ends in order.
  EXPECT_EQ(term_at(2).factor1, (std::array{C, D}));
  EXPECT_EQ(term_at(3).factor1, (std::array{E, F}));
}

TEST_F(TermsOfEquationsTest, APendingTermIsFiledWithTheOperatorItSettlesOn) {
  term_layer_rec empty;
  empty.operator_char = '*';
  // A layer with no segments files nothing and returns 0.
  EXPECT_EQ(store_pending_term(empty), 0);
  EXPECT_EQ(figure::table_counts.terms_count, 0);

  term_layer_rec pending;
  pending.factor2 = {D, C};
  pending.operator_char = '*';
  pending.coefficients = {"1", "1"};
  // Only factor2 is set, so the term settles on '~', writes that operator back into `pending`, and
  // is filed with CD as factor1.
  EXPECT_EQ(store_pending_term(pending), 1);
  EXPECT_EQ(pending.operator_char, '~');
  EXPECT_EQ(term_at(1).factor1, (std::array{C, D}));
  // Storing the same layer again finds term 1 instead of adding a second.
  EXPECT_EQ(store_pending_term(pending), 1);
  EXPECT_EQ(figure::table_counts.terms_count, 1);
}

// length_to_quantities turns a term's value into the segment lengths it implies; each length cites
// the known length, if any, and then the given premise.
TEST_F(TermsOfEquationsTest, AValueOfATermGivesTheLengthsItMeans) {
  struct value_case {
    const char* what;
    std::array<int, 4> parts;
    char op;
    std::array<int, 2> known;  // a segment whose length is given first
    std::string known_value;
    std::string value;
    std::vector<std::pair<std::array<int, 2>, std::string>> lengths;
  };
  // Worked cases: AB·BC = 6 with AC = 5 gives pieces 3 and 2, and AB, drawn 120 against BC's 60,
  // takes 3; BC and CD are both drawn 60, and CD takes 3. AB·AC = 10 with AC − AB = BC = 3 gives
  // AC 5 and AB 2; AD·CD = 10 with AD − CD = AC = 3 gives AD 5 and CD 2.
  const value_case cases[] = {
      {"a single segment", {A, B, 0, 0}, '~', {}, "", "4", {{{A, B}, "4"}}},
      {"a square", {E, F, E, F}, '*', {}, "", "9", {{{E, F}, "3"}}},
      {"a product with one length known", {A, B, E, F}, '*', {A, B}, "2", "6", {{{E, F}, "3"}}},
      {"the other length known", {A, B, E, F}, '*', {E, F}, "3", "6", {{{A, B}, "2"}}},
      {"adjoining pieces, the first drawn longer", {A, B, B, C}, '*', {A, C}, "5", "6",
       {{{A, B}, "3"}, {{B, C}, "2"}}},
      {"adjoining pieces drawn equal", {B, C, C, D}, '*', {B, D}, "5", "6", {{{C, D}, "3"}, {{B, C}, "2"}}},
      {"pieces from one end", {A, B, A, C}, '*', {B, C}, "3", "10", {{{A, C}, "5"}, {{A, B}, "2"}}},
      {"pieces from the far end", {A, D, C, D}, '*', {A, C}, "3", "10", {{{A, D}, "5"}, {{C, D}, "2"}}},
      {"a product with nothing known", {A, B, E, F}, '*', {}, "", "6", {}},
      {"an undefined value", {A, B, 0, 0}, '~', {}, "", "F", {}},
  };
  for (const value_case& c : cases) {
    SCOPED_TRACE(c.what);
    // Reruns the set-up so each case starts with its term as number 1, as asserted below.
    SetUp();
    const int known = c.known_value.empty() ? 0 : given_length(c.known[0], c.known[1], c.known_value);
    const int t = file(c.parts[0], c.parts[1], c.parts[2], c.parts[3], c.op);
    ASSERT_EQ(t, 1);
    facts::reason_head_rec given;
    // An angle relation, record 7, stands as the given reason; each derived length must carry it
    // after the known length.
    facts::add_premise(facts::kind_angle_relations, 7, 0, 0, given);
    std::string value = c.value;
    // Returns 1 when lengths were stored and 0 when none were, as for the product with nothing
    // known and the undefined value.
    EXPECT_EQ(length_to_quantities(t, 0, 1, "", "", value, 0, given), c.lengths.empty() ? 0 : 1);
    // The lengths present are the given one, if any, plus those derived.
    EXPECT_EQ(figure::table_counts.segment_lengths_count, (known > 0 ? 1 : 0) + static_cast<int>(c.lengths.size()));
    for (const auto& [segment, length] : c.lengths) {
      EXPECT_EQ(length_of(segment[0], segment[1]), length);
      std::vector<premise_rec> expected{{facts::kind_segment_lengths, known}, {facts::kind_angle_relations, 7}};
      // Without a known length the only premise is the given one.
      if (known == 0) expected.erase(expected.begin());
      EXPECT_EQ(premises_of_length(segment[0], segment[1]), expected);
    }
    // "F" marks an undefined value, so for it the term's value is not checked.
    if (c.value != "F") {
      EXPECT_EQ(term_at(t).value, c.value);
    }
  }
}

// Adding a quantity to itself with coefficients 1 and 2 settles on '~', gives back the existing
// term, and reports the summed factor 1 + 2 = 3.
TEST_F(TermsOfEquationsTest, AQuantityAddedToItselfIsThatQuantityOnce) {
  const int single = file(A, B, 0, 0, '~');
  // The parts (3, quantity_angle) make angle number 3 a term.
  const int angle = file(3, quantity_angle, 0, 0, '~');
  struct sum_case {
    const char* what;
    std::array<int, 4> parts;
    int term;
  };
  const sum_case cases[] = {
      {"a segment of a line", {A, B, A, B}, single},
      {"the same segment named the other way", {B, A, A, B}, single},
      {"an angle", {3, quantity_angle, 3, quantity_angle}, angle},
  };
  for (const sum_case& c : cases) {
    SCOPED_TRACE(c.what);
    char op = '+';
    std::string factor;
    int term = 0;
    add_equation_of_terms(c.parts[0], c.parts[1], c.parts[2], c.parts[3], op, {}, 0, 0, "1", "2", factor, term);
    EXPECT_EQ(op, '~');
    EXPECT_EQ(term, c.term);
    EXPECT_EQ(factor, "3");
  }
  // The three sums filed no new terms.
  EXPECT_EQ(figure::table_counts.terms_count, 2);
}

// An existing value "4" is kept: the new "5" is refused, 0 is returned and no length is stored.
TEST_F(TermsOfEquationsTest, ATermWithAValueIsNotGivenAnother) {
  const int t = file(A, B, 0, 0, '~');
  term_at(t).value = "4";
  std::string value = "5";
  EXPECT_EQ(length_to_quantities(t, 0, 1, "", "", value, 1, {}), 0);
  EXPECT_EQ(term_at(t).value, "4");
  EXPECT_EQ(figure::table_counts.segment_lengths_count, 0);
}

// A ratio term AB/EF with value 2 becomes a stored segment ratio of 2.
TEST_F(TermsOfEquationsTest, ARatioIsStoredFromTheValueOfItsTerm) {
  const int t = file(A, B, E, F, '/');
  std::string value = "2";
  EXPECT_EQ(length_to_quantities(t, 0, 1, "", "", value, 0, {}), 1);
  ASSERT_EQ(figure::table_counts.segment_ratios_count, 1);
  EXPECT_EQ(segment_ratios_table::live(1).value, "2");
}

// Here p and q pick which of the term's segments the values u and w belong to, index 2 meaning its
// third segment. The term gets its value with the given premise, and no length is stored.
TEST_F(TermsOfEquationsTest, TheValuesOfItsQuantitiesGiveATermItsValue) {
  struct quantity_case {
    const char* what;
    std::array<int, 4> parts;
    char op;
    int p, q;
    std::string u, w;
    int take_product;
    std::string value;
  };
  // Worked: for AB/BC with AB = 2 and AC = 5, BC = 3, giving 2/3. For AB/AC the third segment is
  // BC, so AB = 2 and BC = 3 make AC = 5, giving 2/5; for BC/AC, BC = 3 and AB = 2 make AC = 5,
  // giving 3/5. A product is written only when take_product is 1.
  const quantity_case cases[] = {
      {"a ratio", {A, B, E, F}, '/', 0, 1, "2", "3", 0, "2/3"},
      {"a ratio, the values the other way", {A, B, E, F}, '/', 1, 0, "2", "3", 0, "3/2"},
      {"a product", {A, B, E, F}, '*', 0, 1, "2", "3", 1, "6"},
      {"a product not asked for", {A, B, E, F}, '*', 0, 1, "2", "3", 0, ""},
      {"a single segment", {A, B, 0, 0}, '~', 0, 1, "4", "0", 1, "4"},
      {"a ratio of adjoining pieces from the whole", {A, B, B, C}, '/', 0, 2, "2", "5", 0, "2/3"},
      {"the second piece and the whole", {A, B, B, C}, '/', 1, 2, "2", "5", 0, "3/2"},
      {"an undefined value", {A, B, E, F}, '/', 0, 1, "F", "3", 0, ""},
      {"a part from the near end over the whole, from the excess", {A, B, A, C}, '/', 0, 2, "2", "3", 0, "2/5"},
      {"the whole over a part from the near end", {A, C, A, B}, '/', 1, 2, "2", "3", 0, "5/2"},
      {"a part from the far end over the whole", {B, C, A, C}, '/', 0, 2, "3", "2", 0, "3/5"},
      {"the whole over a part from the far end", {A, C, B, C}, '/', 1, 2, "3", "2", 0, "5/3"},
  };
  for (const quantity_case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    const int t = file(c.parts[0], c.parts[1], c.parts[2], c.parts[3], c.op);
    facts::reason_head_rec given;
    facts::add_premise(facts::kind_segment_lengths, 2, 0, 0, given);
    std::string value;
    // In every case here the call returns 0, even when it sets the term's value.
    EXPECT_EQ(length_to_quantities(t, c.p, c.q, c.u, c.w, value, c.take_product, given), 0);
    EXPECT_EQ(term_at(t).value, c.value);
    // A value carries exactly the one given premise; an empty value carries none.
    EXPECT_EQ(term_at(t).value_premises.premise_count, c.value.empty() ? 0 : 1);
    EXPECT_EQ(figure::table_counts.segment_lengths_count, 0);
  }
}

// add_term_equation files k1·AB·GH = k2·CD·EF as two terms. With equal coefficients and two
// products it becomes a proportion; otherwise it becomes an equation c1·term1 + c2·term2 = 0.
TEST_F(TermsOfEquationsTest, AnEqualityOfProductsIsAProportionOrAnEquation) {
  struct product_case {
    const char* what;
    std::array<int, 8> points;  // AB, CD, EF, GH of k1·AB·GH = k2·CD·EF
    std::string k1, k2;
    int proportions, equations;
    std::array<char, 2> operators;
    std::array<std::string, 2> coefficients;
  };
  // With no first segment the first term is a single segment, so even equal coefficients give an
  // equation, written with 1 and −1 rather than 3 and −3.
  const product_case cases[] = {
      {"equal coefficients", {A, B, E, F, C, D, F, G}, "1", "1", 1, 0, {'*', '*'}, {}},
      {"other coefficients", {A, B, E, F, C, D, F, G}, "2", "1", 0, 1, {'*', '*'}, {"2", "-1"}},
      {"no first segment", {0, 0, E, F, C, D, F, G}, "3", "3", 0, 1, {'~', '*'}, {"1", "-1"}},
  };
  for (const product_case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    facts::reason_rec reason;
    // A segment-ratio premise that the stored equation must carry first.
    facts::add_premise(facts::kind_segment_ratios, 1, 0, 0, reason.head);
    const int result = add_term_equation(c.points, {}, {}, c.k1, c.k2, reason, budget_store_only);
    EXPECT_EQ(result, 1);
    // Both sides are filed as terms 1 and 2 in every case.
    ASSERT_EQ(figure::table_counts.terms_count, 2);
    EXPECT_EQ(term_at(1).operator_char, c.operators[0]);
    EXPECT_EQ(term_at(2).operator_char, c.operators[1]);
    EXPECT_EQ(figure::table_counts.proportional_segments_count, c.proportions);
    ASSERT_EQ(figure::table_counts.equations_count, c.equations);
    if (c.equations == 0) continue;
    const auto& e = equations_table::live(1);
    EXPECT_EQ(e.term_numbers, (std::array{1, 2, 0, 0}));
    EXPECT_EQ(e.coefficients[0], c.coefficients[0]);
    EXPECT_EQ(e.coefficients[1], c.coefficients[1]);
    EXPECT_EQ(e.constant, "0");
    EXPECT_EQ(e.head.premises[0], (premise_rec{facts::kind_segment_ratios, 1}));
  }
}

}  // namespace
}  // namespace facts::testing
