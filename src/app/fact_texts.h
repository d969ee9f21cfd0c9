// The texts the reason trees and the information window show of stored
// facts, one routine per fact kind. The kinds the prover words start with
// its sentences; a kind without one shows no text, and its facts are left
// out of the trees and lists.
#pragma once

#include <functional>
#include <string>

namespace app {

using fact_text_routine = std::function<std::string(int record)>;

// Files (or, with nullptr, withdraws) the text routine of fact kind `kind`
// and gives the one it replaced, so that a test can put it back.
fact_text_routine set_fact_text(int kind, fact_text_routine routine);
bool has_fact_text(int kind);

// The text of fact (kind, record) with its markup; "" when the kind has no
// routine.
std::string fact_text(int kind, int record);

// The constant text of equation `record` (kind 254): its value, "" when it
// has none. The equations' store gives it unless another routine is filed
// in its place.
void set_equation_constant_text(fact_text_routine routine);
std::string equation_constant_text(int record);

}  // namespace app
