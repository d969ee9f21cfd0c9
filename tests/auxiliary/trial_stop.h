// Stops a construction's trial at the n-th new fact it reports, as the
// toolbar's stop would: the trial ends with 5 and its level stays, so that
// a test can read what the construction built before the pop would take it
// back.
#pragma once

#include "facts/data/prover_state.h"
#include "platform/messages.h"

namespace test_support {

inline void stop_at_report(int n) {
  static int delivered = 0;
  static int wanted = 0;
  delivered = 0;
  wanted = n;
  platform::set_input_receiver("trial_stop", [](const platform::input_event&) {
    if (++delivered == wanted) facts::state.pause_request = facts::stop_requested;
  });
  for (int i = 0; i < n; ++i) platform::script_input("trial_stop", {});
}

}  // namespace test_support
