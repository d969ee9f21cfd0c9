// The steps of the term and equation stores that the rules and the combiner
// take. The stores sit below both and never name them; each layer fills its
// table when the program starts.
#pragma once

#include <string>

#include "facts/data/equations.h"
#include "facts/data/reason_records.h"
#include "facts/data/store_protocol.h"

namespace facts {

struct term_rule_steps {
  // A term just valued: a valued sum, difference or ratio relates its two
  // quantities. A result byte.
  int (*term_value_to_quantity_relation)(int term) = nullptr;
  // A term an area-method trial introduced, restated in areas. A result byte.
  int (*area_ratio_hand_over)(int term) = nullptr;
  // The value of a vector PQ, and one trigonometric value of an angle by
  // its quantity code, stored with `budget`.
  store_result (*add_vector_value)(int p, int q, const std::string& value, const reason_rec& reason,
                                   int budget) = nullptr;
  int (*add_one_trig_value)(int angle, int code, const std::string& value, const reason_rec& reason,
                            int budget) = nullptr;
  // An equation about to be stored turned into the ordinary facts its
  // shape means: true when it is dealt with and not to be stored, `result`
  // the result byte of the last store called.
  bool (*equation_to_facts)(equation_layer_rec& equation, const reason_rec& reason, int& result) = nullptr;
};

struct term_combination_steps {
  // The value of term `term` put into the stored equations that hold it. A
  // result byte.
  int (*put_value_into_equations)(int term) = nullptr;
  // A new term's forms from the stored segment relations, lengths,
  // proportions and angle relations. A result byte.
  int (*combine_term_with_stored_facts)(int term) = nullptr;
  // Records first·first_factor + second·second_factor as a form of
  // `subject` and puts it into the equations that hold the subject. A
  // result byte.
  int (*add_term_alternative)(int first, int second, const std::string& first_factor,
                              const std::string& second_factor, int subject, const reason_head_rec& premises) = nullptr;
};

inline constinit term_rule_steps term_rules{};
inline constinit term_combination_steps term_combinations{};

}  // namespace facts
