// Every test here that runs the prover ends with the numeric audit of the
// facts it stored: a fact false in the figure fails the test.
#include "support/fact_audit.h"

namespace {
const bool audited = test_support::audit_after_each_solve();
}  // namespace
