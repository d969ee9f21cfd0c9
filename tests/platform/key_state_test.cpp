// The asynchronous key-state query and the place and value of named items.
#include "platform_fixture.h"

namespace {

using namespace platform;

TEST_F(PlatformTest, KeyStateQueryReportsAPressOnceAndNotWhileHeld) {
  EXPECT_EQ(query_key_state(key_right_arrow), 0);
  note_key_state(key_right_arrow, true);
  // While the key is still held, the press does not count.
  EXPECT_EQ(query_key_state(key_right_arrow), 0) << "still held";
  note_key_state(key_right_arrow, false);
  EXPECT_EQ(query_key_state(key_right_arrow), 0) << "the press was taken by the previous query";
  note_key_state(key_right_arrow, true);
  note_key_state(key_right_arrow, false);
  // A press and a release between two queries count as one press: 1 is reported once, and the next
  // query finds nothing new.
  EXPECT_EQ(query_key_state(key_right_arrow), 1);
  EXPECT_EQ(query_key_state(key_right_arrow), 0);
}

TEST_F(PlatformTest, PlaceAndValueOfAnItemReachItsWidget) {
  ui_item seen;
  // The bound callback receives the whole item record whenever its place changes.
  bind_item("Wenti_form.Label1", [&](const ui_item& item) { seen = item; });
  set_place("Wenti_form.Label1", 12, 38);
  EXPECT_EQ(seen.left, 12);
  EXPECT_EQ(seen.top, 38);
  set_value("Wenti_form.VScroll1", 3);
  EXPECT_EQ(value_of("Wenti_form.VScroll1"), 3);
  // A name that was never set reads as 0.
  EXPECT_EQ(value_of("never.set"), 0);
}

}  // namespace
