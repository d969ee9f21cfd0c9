#include <gtest/gtest.h>

#include <ctime>
#include <vector>

#include "platform/platform.h"
#include "platform/platform_fixture.h"

using namespace platform;

namespace {

using Messages = PlatformTest;

input_event click(int x, int y) { return {input_kind::mouse_down, x, y}; }

}  // namespace

// A wait for a click, as the board's constructions wait: the scripted
// events reach the window's handler one per pump until the state word moves.
TEST_F(Messages, WaitEndsWhenAScriptedEventChangesTheStateWord) {
  int input_mode = 4001;
  std::vector<int> seen;
  set_input_receiver("Draw_form", [&](const input_event& e) {
    seen.push_back(e.x);
    if (e.kind == input_kind::mouse_up) input_mode = 0;
  });
  script_input("Draw_form", click(10, 20));
  script_input("Draw_form", {input_kind::mouse_move, 11, 21});
  script_input("Draw_form", {input_kind::mouse_up, 12, 22});
  script_input("Draw_form", click(99, 99));
  EXPECT_TRUE(wait_until([&] { return input_mode != 4001; }));
  EXPECT_EQ(seen, (std::vector<int>{10, 11, 12}));
  EXPECT_EQ(scripted_events_left(), 1);
}

TEST_F(Messages, WaitEndsWhenTheScriptRunsOut) {
  int last_key = 0;
  set_input_receiver("Wenti_form", [&](const input_event& e) { last_key = e.key; });
  script_input("Wenti_form", {input_kind::key_down, 0, 0, 1, 0, 65});
  EXPECT_FALSE(wait_until([&] { return last_key == 13; }));
  EXPECT_EQ(last_key, 65);
}

TEST_F(Messages, WaitEndsOnQuitOrResetAndAtOnceWhenDone) {
  EXPECT_TRUE(wait_until([] { return true; }));
  // Without a script and without a running timer a test wait cannot hang.
  EXPECT_FALSE(wait_until([] { return false; }));

  bool reached = false;
  set_input_receiver("MDIForm1", [&](const input_event&) { request_reset(); });
  script_input("MDIForm1", click(0, 0));
  script_input("MDIForm1", click(0, 0));
  EXPECT_FALSE(wait_until([&] { return reached; }));
  EXPECT_TRUE(reset_requested());
  EXPECT_EQ(scripted_events_left(), 1);  // the wait stopped at the reset
  clear_reset_request();

  request_quit();
  EXPECT_FALSE(wait_until([&] { return reached; }));
  EXPECT_EQ(scripted_events_left(), 1);
}

TEST_F(Messages, PumpingInsideAHandlerDeliversTheNextEvent) {
  std::vector<int> order;
  set_input_receiver("Draw_form", [&](const input_event& e) {
    order.push_back(e.x);
    if (e.x == 1) pump_messages();  // a handler that waits in turn
    order.push_back(-e.x);
  });
  script_input("Draw_form", click(1, 0));
  script_input("Draw_form", click(2, 0));
  pump_messages();
  EXPECT_EQ(order, (std::vector<int>{1, 2, -2, -1}));
  pump_messages();  // nothing left: returns at once
  EXPECT_EQ(order.size(), 4u);
}

TEST_F(Messages, InputForAWindowWithoutHandlerIsDropped) {
  script_input("nobody", click(1, 1));
  pump_messages();
  EXPECT_EQ(scripted_events_left(), 0);
}

TEST_F(Messages, TimersTickOnlyWhenEnabledWithAnInterval) {
  int ticks = 0;
  set_timer_handler("MDIForm1.Timer1", [&] { ++ticks; });
  EXPECT_FALSE(fire_timer("MDIForm1.Timer1"));  // interval 0
  set_timer_interval("MDIForm1.Timer1", 300);
  EXPECT_TRUE(timer_running("MDIForm1.Timer1"));
  EXPECT_TRUE(fire_timer("MDIForm1.Timer1"));
  set_timer_enabled("MDIForm1.Timer1", false);
  EXPECT_FALSE(fire_timer("MDIForm1.Timer1"));
  set_timer_enabled("MDIForm1.Timer1", true);
  set_timer_interval("MDIForm1.Timer1", 0);  // interval 0 stops it
  EXPECT_FALSE(timer_running("MDIForm1.Timer1"));
  EXPECT_TRUE(timer_enabled("MDIForm1.Timer1"));
  EXPECT_FALSE(fire_timer("MDIForm1.Timer1"));
  EXPECT_EQ(ticks, 1);
  EXPECT_FALSE(fire_timer("no timer"));
}

// A wait for a timer tick sleeps between events instead of spinning a core.
TEST_F(Messages, WaitForARealTimerTickSleeps) {
  int timer_tick = 0;
  set_timer_handler("MDIForm1.Timer1", [&] { timer_tick = -1; });
  set_timer_interval("MDIForm1.Timer1", 150);
  std::clock_t cpu_before = std::clock();
  EXPECT_TRUE(wait_until([&] { return timer_tick == -1; }));
  double cpu_seconds = double(std::clock() - cpu_before) / CLOCKS_PER_SEC;
  EXPECT_LT(cpu_seconds, 0.1);
  set_timer_enabled("MDIForm1.Timer1", false);
}
