#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/platform_fixture.h"

using namespace platform;

namespace {
using Dialogs = PlatformTest;
}  // namespace

TEST_F(Dialogs, ResponderAnswersAQueuedYesAndRecordsTheQuestion) {
  ASSERT_TRUE(responder_active());  // the test harness switches it on
  queue_reply(box_reply::yes);
  EXPECT_EQ(message_box("是否要保存新的运行结果?", box_buttons::yes_no), box_reply::yes);
  ASSERT_EQ(questions_asked().size(), 1u);
  EXPECT_EQ(questions_asked()[0].text, "是否要保存新的运行结果?");
  EXPECT_EQ(questions_asked()[0].buttons, box_buttons::yes_no);
  EXPECT_EQ(questions_asked()[0].kind, question_kind::message);
}

TEST_F(Dialogs, RepliesAreUsedInTurnThenTheFirstButton) {
  queue_reply(box_reply::no);
  queue_reply(box_reply::retry);
  EXPECT_EQ(message_box("a", box_buttons::yes_no), box_reply::no);
  EXPECT_EQ(message_box("b", box_buttons::abort_retry_ignore, "标题"), box_reply::retry);
  EXPECT_EQ(message_box("c", box_buttons::abort_retry_ignore), box_reply::abort);
  EXPECT_EQ(message_box("d", box_buttons::yes_no), box_reply::yes);
  EXPECT_EQ(message_box("e"), box_reply::ok);
  ASSERT_EQ(questions_asked().size(), 5u);
  EXPECT_EQ(questions_asked()[1].title, "标题");
}

TEST_F(Dialogs, InputBoxTakesQueuedTextOrIsCancelled) {
  queue_input_reply("12");
  queue_input_reply(std::nullopt);
  EXPECT_EQ(input_box("比值="), "12");
  EXPECT_EQ(input_box("比值="), std::nullopt);
  EXPECT_EQ(input_box("比值="), std::nullopt);
  ASSERT_EQ(questions_asked().size(), 3u);
  EXPECT_EQ(questions_asked()[0].kind, question_kind::input);
  EXPECT_EQ(questions_asked()[0].text, "比值=");
}

TEST_F(Dialogs, BeepsAreCounted) {
  beep();
  beep();
  EXPECT_EQ(beeps_count(), 2);
}

TEST_F(Dialogs, FileBoxesTakeQueuedPathsOrAreCancelled) {
  queue_file_reply("/tmp/a.tvk");
  queue_file_reply("");
  EXPECT_EQ(open_file_box("打开", "问题文件 (*.tvk)"), "/tmp/a.tvk");
  EXPECT_EQ(save_file_box("保存", "问题文件 (*.tvk)"), "");
  EXPECT_EQ(save_file_box("保存", "问题文件 (*.tvk)"), "");
  ASSERT_EQ(questions_asked().size(), 3u);
  EXPECT_EQ(questions_asked()[0].kind, question_kind::open_file);
  EXPECT_EQ(questions_asked()[1].kind, question_kind::save_file);
}
