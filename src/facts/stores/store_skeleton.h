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

#include "facts/data/aid_state.h"
#include "facts/data/fact_tables.h"
#include "facts/data/reason_records.h"
#include "facts/data/store_protocol.h"

namespace facts {

// How a known fact that got a shorter reason runs its consequences again
// (with a budget above 0).
enum class rerun_after_shorter {
  none,
  // At budget_store_only, from the status test (lengths, midpoints).
  from_status_test,
  // At budget_rerun, the rules whatever the status, the combiners while not
  // combined (ratios, proportions, equal segments, parallels).
  rules_again,
  // At budget_store_only, the rules whatever the status (triangle pairs).
  rules_again_store_only,
  // At budget_rerun, the rules of a record whose rules have not run yet,
  // only while the auxiliary search proves directly; the status stays, so
  // that the main loop still runs them (areas).
  pending_rules_in_search,
};

// How the consequences of a record run and what its status keeps of them.
enum class consequence_style {
  // Its rules while they are pending, then its combiners while it is not
  // combined; the combined flag is set before the combiners run.
  rules_then_combiners,
  // The same, the combined flag set after the combiners, when all returned
  // below 2.
  rules_then_combiners_flagged_after,
  // The rules once: status 255 then, and no combiner.
  single_pass,
  // The rules, no combiner: the status only gains the rules applied flag.
  rules_only,
  // No rule applies to the kind: its consequences are the combiners alone
  // and its status only ever gains the combined flag.
  combiners_only,
};

// A rule consequence: stores what it derives from `record` with a reason
// built on `reason` (whose one premise is the record) and `budget`; gives a
// result byte. A store whose first rule lowers the budget itself receives
// it by reference.
using rule_consequence = int (*)(int record, const reason_rec& reason, int& budget);
// A combiner procedure of the kind, run with the record and the budget.
using combiner_consequence = int (*)(int record, int budget);

constexpr int rules_capacity = 8;
constexpr int combiner_capacity = 9;

// What a store does with a fact it finds stored.
struct known_fact_rec {
  // How a shorter reason runs the consequences again, and the smallest
  // budget at which it does.
  rerun_after_shorter rerun = rerun_after_shorter::none;
  int rerun_min_budget = 1;
  // The known path also runs during the construction phase of the
  // auxiliary search.
  bool in_construction_phase = false;
  // A known fact whose reason stays is given back by its record at
  // budget_store_only too (else record 0).
  bool record_at_store_only = false;
  // Stored reasons may rest on triangle-pair records; a new reason that does
  // not rest on the stored fact replaces such a reason.
  bool replaces_pair_reasons = false;
};

// What a kind's store does differently, declared once per kind.
struct store_rec {
  const fact_kind_rec* table = nullptr;
  int depth_limit = max_fact_depth;  // 0: facts of any depth
  consequence_style consequences = consequence_style::rules_then_combiners;
  known_fact_rec known;
  // The consequences run at once at budget_store_only too: the main loop
  // does not expand the kind, so nothing would run them later.
  bool consequences_at_once = false;
  // The first rule lowers the budget itself.
  bool first_rule_lowers_budget = false;
  std::string (*text)(int record) = nullptr;
  // True when every point (every line, for facts about lines) of the stored
  // record existed before the auxiliary level was pushed.
  bool (*uses_older_objects)(int record, const aid_snapshot_rec& level) = nullptr;
  // Filing of a new record that must hold even when its report ends the
  // run (the lists the information base shows).
  void (*before_report)(int record) = nullptr;
  // Steps after the report of a new record; their result becomes the
  // store's (a result above 1 is returned at once).
  int (*after_report)(int record, int budget) = nullptr;
  std::array<rule_consequence, rules_capacity> rules{};
  std::array<combiner_consequence, combiner_capacity> combiners{};
  // How the main loop expands a record of a store whose consequences do
  // not run through the steps above, or run only under its own conditions.
  int (*own_expansion)(int record, const reason_rec& reason, int budget) = nullptr;

  // Runs the pending consequences of stored record `record`, as the main
  // loop's pass over the kind asks; gives a result byte.
  int expand(int record, const reason_rec& reason, int budget) const;
};

enum class judged { known, fresh, passed_up };

// What a judgement tells the skeleton.
struct judgement_rec {
  judged verdict = judged::fresh;
  // Known: the record found (0 when nothing is left to store) and its kind.
  int found_record = 0;
  int found_kind = 0;
  // Fresh: per order the position after which the new record is filed.
  std::array<int, sort_slot_capacity> after{};
  // Fresh: filed in front of the indexed range of its later orders (the
  // table's unindexed count rises by one), status 255.
  bool hidden = false;
  // Passed up: what the store call gives, a result of the judgement or what
  // the store of another kind gave for the fact.
  store_result passed;
};

// A judgement that ends the store call with `outcome`.
judgement_rec pass_up(const store_result& outcome);

// Result of a hook that lets the store go on.
constexpr int go_on = -1;

// What a store does differently, per call. Only `judge` and `write` are
// required.
struct store_call {
  // Refusals and hand-overs: values, degenerate operands, a fact another
  // store keeps. `go_on` as the result, or what the call gives (result 0:
  // refused).
  std::function<store_result()> refuse;
  // Brings the fact to its normal form and looks it up; may add premises to
  // the local reason.
  std::function<judgement_rec(reason_rec& local)> judge;
  // The known fact's stored value against the new one; a result byte.
  std::function<int(int record, int budget)> check_value;
  // True when the new fact gives the known one another value: its reason
  // then never takes the stored reason's place, however short, since it
  // does not give the value the record carries.
  std::function<bool(int record)> other_value;
  // Checks before adding (a contradiction, a fact better kept as another
  // kind): `go_on` as the result, or what the call gives.
  std::function<store_result()> before_insert;
  // Writes the data part (the normal form) of the new record.
  std::function<void(int record)> write;
};

// A store call: finds or adds the fact. Gives the result byte (nothing
// added, added and reported, all conclusions reached or stopped; with
// consequences run, the result of the last one) and the record added or
// found (0 when none) with the kind of its table.
store_result run_store(const store_rec& store, const store_call& call, const reason_rec& reason, int budget);

// Works out the depth of `head`; false when it passes the store's limit
// (a limit of 0: facts of any depth).
bool within_depth_limit(const store_rec& store, reason_head_rec& head);

// A fact the judgement found known (`local` the reason with its depth): a
// shorter reason that gives the same value replaces the stored one and may
// run the consequences again. What run_store does with a known verdict, for
// a store that judges before it builds its call.
store_result known_fact(const store_rec& store, const store_call& call, const judgement_rec& judgement,
                        const reason_rec& local, int budget);

// The consequences of stored record `record` that are still pending, as its
// store declares them; a result byte. Nothing for a record not stored.
int run_pending_consequences(const store_rec& store, int record, int budget);

// Appends a record to `table` with the reason and tail of `reason`, status
// `status`, and files it in every order after the positions `after`; the
// data part is written by `write`. Gives the record, or 0 when the table is
// full or the reason lost a premise. For stores and for the inserters that
// file a fact without reporting.
int append_fact(const fact_kind_rec& table, const reason_rec& reason, int status,
                const std::array<int, sort_slot_capacity>& after, const std::function<void(int)>& write);

// A value text no store accepts: empty or undefined ("F").
bool refused_value(const std::string& value);

// A point no store accepts: none (0), or one of a sentence being drawn or of
// an auxiliary trial (freedom 3 or more) outside the construction phase.
bool refused_point(int point);

// Four corners no quadrilateral store accepts: one refused, or two the same.
bool refused_corners(int a, int b, int c, int d);

}  // namespace facts
