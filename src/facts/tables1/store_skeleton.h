// The steps every fact store goes through: refuse, judge the fact new or
// known, keep a shorter reason of a known fact, append a new one to its
// table and its sort orders, report it, and run its consequences at once or
// leave them to the prover's main loop. A store declares what its kind
// does differently in a `store_rec` (once) and a `store_call` (per call)
// and hands both to `run_store`.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "auxiliary/aid_state.h"
#include "facts/data/fact_tables.h"
#include "prover/data/reason_records.h"

namespace facts {

// Budget byte of a store call.
constexpr int budget_nothing = 255;  // do nothing
constexpr int budget_store_only = 0;  // store and report, no consequences

// How a known fact that got a shorter reason runs its consequences again
// (with a budget above 0).
enum class rerun_after_shorter {
  none,
  // Budget 0, from the status test (lengths, midpoints).
  from_status_test,
  // Budget 2, the rules whatever the status, the combiners while not
  // combined (ratios, proportions, equal segments, parallels).
  rules_again,
  // Budget 0, the rules whatever the status (triangle pairs).
  rules_again_store_only,
};

// A rule consequence: stores what it derives from `record` with a reason
// built on `reason` (whose one premise is the record) and `budget`; gives a
// result byte. A store whose first rule lowers the budget itself receives
// it by reference.
using rule_consequence = int (*)(int record, const prover::reason_rec& reason, int& budget);
// A combiner procedure of the kind, run with the record and the budget.
using combiner_consequence = int (*)(int record, int budget);

constexpr int rules_capacity = 8;
constexpr int combiner_capacity = 9;

// What a kind's store does differently, declared once per kind.
struct store_rec {
  const fact_kind_rec* table = nullptr;
  int depth_limit = prover::max_fact_depth;  // 0: facts of any depth
  rerun_after_shorter rerun = rerun_after_shorter::none;
  // The smallest budget at which a shorter reason runs the consequences
  // again.
  int rerun_min_budget = 1;
  // The known path also runs during the construction phase of the
  // auxiliary search.
  bool known_in_construction_phase = false;
  // Consequences run once: status 255 then, and no combiner.
  bool single_pass = false;
  // The kind has rules but no combiner: its status only gains the rules
  // applied flag.
  bool rules_only = false;
  // No rule applies to the kind: its consequences are the combiners alone
  // and its status only ever gains the combined flag.
  bool combiners_only = false;
  // The consequences run at once at budget 0 too: the main loop does not
  // expand the kind, so nothing would run them later.
  bool consequences_at_once = false;
  // The combined flag is set after the combiners, when all returned below 2.
  bool combined_after_chain = false;
  // The first rule lowers the budget itself.
  bool first_rule_lowers_budget = false;
  // A known fact whose reason stays hands back its record at budget 0 too.
  bool known_keeps_fact_number = false;
  // Stored reasons may rest on triangle-pair records; a new reason that does
  // not rest on the stored fact replaces such a reason.
  bool replaces_pair_reasons = false;
  std::string (*text)(int record) = nullptr;
  // True when every point (every line, for facts about lines) of the stored
  // record existed before the auxiliary level was pushed.
  bool (*uses_older_objects)(int record, const auxiliary::aid_snapshot_rec& level) = nullptr;
  // Filing of a new record that must hold even when its report ends the
  // run (the lists the information base shows).
  void (*before_report)(int record) = nullptr;
  // Steps after the report of a new record; their result becomes the
  // store's (a result above 1 is returned at once).
  int (*after_report)(int record, int budget) = nullptr;
  std::array<rule_consequence, rules_capacity> rules{};
  std::array<combiner_consequence, combiner_capacity> combiners{};
};

enum class judged { known, fresh, passed_up };

// What a judgement tells the skeleton.
struct judgement_rec {
  judged verdict = judged::fresh;
  // Known: the record found (0 when nothing is left to store) and its kind.
  int found_record = 0;
  int found_kind = 0;
  // Fresh: per order the position after which the new record is filed.
  std::array<int, prover::sort_slot_capacity> after{};
  // Fresh: filed in front of the indexed range of its later orders (the
  // table's unindexed count rises by one), status 255.
  bool hidden = false;
  // Passed up: a result above 1 from the judgement.
  int result = 0;
};

// Result of a hook that lets the store go on.
constexpr int go_on = -1;

// What a store does differently, per call. Only `judge` and `write` are
// required.
struct store_call {
  // Refusals and hand-overs: values, degenerate operands, a fact another
  // store keeps. `go_on`, or the result to return (0 refused).
  std::function<int()> refuse;
  // Brings the fact to its normal form and looks it up; may add premises to
  // the local reason.
  std::function<judgement_rec(prover::reason_rec& local)> judge;
  // The known fact's stored value against the new one; a result byte.
  std::function<int(int record, int budget)> check_value;
  // Checks before adding (a contradiction, a fact better kept as another
  // kind): `go_on`, or the result to return.
  std::function<int()> before_insert;
  // Writes the data part (the normal form) of the new record.
  std::function<void(int record)> write;
};

// A store call: `fact_number` 0 finds or adds (on return the record added
// or found, or 0), 1 or more runs the pending consequences of that record;
// `kind` receives the kind of the table that holds the fact. Gives 0
// (nothing added), 1 (added and reported), 2 (all conclusions reached) or 5
// (stopped); with consequences run, the result of the last one.
int run_store(const store_rec& store, const store_call& call, prover::reason_rec& reason, int& fact_number, int& kind,
              int budget);

// Appends a record to `table` with the reason and tail of `reason`, status
// `status`, and files it in every order after the positions `after`; the
// data part is written by `write`. Gives the record, or 0 when the table is
// full. For stores and for the inserters that file a fact without reporting.
int append_fact(const fact_kind_rec& table, const prover::reason_rec& reason, int status,
                const std::array<int, prover::sort_slot_capacity>& after, const std::function<void(int)>& write);

// A value text no store accepts: empty or undefined ("F").
bool refused_value(const std::string& value);

// A point no store accepts: none (0), or one of a sentence being drawn or of
// an auxiliary trial (freedom 3 or more) outside the construction phase.
bool refused_point(int point);

// Four corners no quadrilateral store accepts: one refused, or two the same.
bool refused_corners(int a, int b, int c, int d);

}  // namespace facts
