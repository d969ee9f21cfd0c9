// The numeric audit of the prover's stored facts: after a solve, every live
// record of every fact table is checked against the figure with geometry of
// its own, in doubles from the points' exact places (their pixel places
// where no construction kept one). A free point stands on a whole pixel,
// so each check allows what moving each of its points by 0.75 px
// can change (with floors of 1 % for lengths and 0.5° for angles) and still
// catches a fact that is plainly false. Lengths and areas are checked
// against one scale fitted from the given lengths. The unknown "x" of a
// computation problem stands for the length or area the search set it for,
// or, typed into the conditions, for the one x at which the given lengths
// in x come out as drawn: a value in x, and an equation in x recorded as
// x is solved, is checked with that x put in. A
// record the audit has no check for, whose values hold other letters, or
// hold an x the drawing does not fix, is listed by its table. Every
// derived length must rest on premises that give it: they name both ends
// of its segment, a length they carry over equal segments and midpoints
// carries its value, and lengths, equalities and sums without x give no
// value in x. x's drawn value would pass the figure, though the premises
// give another. A derived length, and a derived equation over lengths, must
// follow from the relations its premises state among lengths (with how the
// segments of a line add up): one whose value needs a length they leave
// free is reported, whatever the figure says of it.
// A reached conclusion of equal segments must hold as it was stated.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace test_support {

struct audit_result {
  // The false facts as the prover words them, with the rule that stored
  // them and how far off they are: "AF=AD (rule 99): 33 % off".
  std::vector<std::string> false_facts;
  // Records the audit could not check, counted by table and why.
  std::map<std::string, int> unchecked;
  int checked = 0;

  bool passed() const { return false_facts.empty(); }
  // The false facts, one to a line, then the unchecked tables.
  std::string report() const;
};

audit_result audit_stored_facts();

// The tables' invariants, whatever the figure: no fact names a point the
// figure does not hold, or a line, angle, circle or triangle its table lost,
// or an angle whose sides do not leave its vertex through two other points;
// no angle has both sides on one ray or line; no angle relation names one
// angle twice; no premise names a record its table does not hold, no fact
// shows as given that a rule derived, and no reason reaches its own fact
// through the reasons of its premises; a reached conclusion names a record
// that is held. One line per fault.
std::vector<std::string> table_invariant_faults();

// True when the audit walks the registered table of that name (a declared
// fact kind, or a table of the figure or of the rules that keeps what the
// prover found), or knows it holds nothing the prover claims about the
// figure. A test holds every registered table to it, so that a new fact
// table is taught to the audit.
bool audit_covers_table(const std::string& name);

// For EXPECT_TRUE: fails with the audit's report when a stored fact is false.
::testing::AssertionResult stored_facts_hold();

// Installs a listener that audits the stored facts at the end of every test
// that ran the prover, and adds a failure when one is false; the tables'
// invariants are checked then too, and after every trial the auxiliary
// search takes back. A test folder
// whose tests solve problems installs it with a namespace-scope constant:
//   const bool audited = test_support::audit_after_each_solve();
bool audit_after_each_solve();

}  // namespace test_support
