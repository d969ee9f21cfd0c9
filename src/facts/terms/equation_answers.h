// A conclusion that asks for the value of an expression is answered by an
// equation of the chain derived from that expression once its constant is
// known.
#pragma once

#include "facts/data/reason_records.h"

namespace facts {

// The equation a derived one rests on as the expression asked for: a
// premise equation without a constant (the last in premise order), else
// the last premise when that is an equation; 0 when there is none.
int expression_premise(const reason_head_rec& head);

// Equation `record`, with a constant and a conclusion number whose
// conclusion is open and about an expression: its constant, carried back through the equations it
// was derived from (each taking the value so far times the factor of the
// one after it), answers the conclusion, unless the conclusion states
// another value. Every other open conclusion over that same expression is
// answered the same way. 2 when every conclusion is now answered, else 0.
int answer_equation_conclusion(int record);

// 2 when every conclusion has its proving fact (and a run solving the
// problem has then reached its goals), else 0.
int all_conclusions_proved();

}  // namespace facts
