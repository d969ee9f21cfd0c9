/*
 * Checks what the program-wide reset app::initial_all and the projector-mode switch do to the
 * settings file, window captions, images, timers and the problem and prover state. The fixture
 * calls start() first, so each test begins from an ordinary start-up, changes some state, resets
 * and checks the result. The pen width held in statement::stored_settings decides whether the
 * reset writes the settings file.
 */
#include "facts/data/prover_state.h"
#include "figure/data/tables.h"
#include "figure/data/tool_state.h"
#include "figure/paint.h"
#include "resources/theorem_selection.h"
#include "shell_fixture.h"
#include "statement/entry_state.h"
#include "statement/sentences.h"

namespace {

class Reset : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    start();
  }
};

TEST_F(Reset, WithoutStoredPenWidthTheDefaultsAreWritten) {
  // A pen width of 0 counts as none stored, and the file is removed too. The reset must then write
  // the full 471-byte default record, with 1, 3, 12 and 7 at bytes 436 to 439.
  statement::stored_settings.pen_width = 0;
  std::filesystem::remove(settings_path());
  app::initial_all();
  const auto file = settings_bytes();
  ASSERT_EQ(file.size(), 471u);
  EXPECT_EQ(file[436], 1);
  EXPECT_EQ(file[437], 3);
  EXPECT_EQ(file[438], 12);
  EXPECT_EQ(file[439], 7);
  EXPECT_EQ(platform::pen_width(figure::board()), 1);
}

TEST_F(Reset, StoredPenWidthWritesNothingAndTheWindowsShowANewProblem) {
  statement::stored_settings.pen_width = 2;
  std::filesystem::remove(settings_path());
  // Setting un_do to 33 and switching Timer1 off beforehand shows that the reset itself sets image
  // 34 and turns the timer back on.
  platform::set_image("un_do", 33);
  platform::set_timer_enabled("MDIForm1.Timer1", false);
  app::initial_all();
  EXPECT_FALSE(std::filesystem::exists(settings_path()));
  EXPECT_EQ(platform::pen_width(figure::board()), 2);
  EXPECT_EQ(platform::caption_of("Draw_form"), "作图板—新问题");
  EXPECT_EQ(platform::caption_of("Wenti_form"), "答题板—新问题(自动解题)");
  EXPECT_EQ(platform::image_of("un_do"), 34);
  EXPECT_TRUE(platform::timer_enabled("MDIForm1.Timer1"));
  EXPECT_EQ(platform::timer_interval("MDIForm1.Timer1"), 500);
  EXPECT_TRUE(platform::timer_enabled("MDIForm1.Timer2"));
}

TEST_F(Reset, EmptiesTheProblemAndTurnsApproximateComputationOff) {
  statement::rule_flag(resources::rule_approximate_computation) = 1;
  resources::rule(resources::rule_isosceles_base_angles).used = 1;
  figure::append_point();
  figure::table_counts.problem_rows_count = 3;
  statement::entry.input_mode = 1001;
  facts::state.prover_phase = 11;
  facts::state.pause_request = 4006;
  figure::tool_state.current_operation = "draw_circle";
  platform::set_enabled("Inputcond", false);
  platform::set_enabled("eline", true);
  // Every value set above is non-zero, so each zero checked below shows that the reset cleared it.
  app::initial_all();
  EXPECT_EQ(resources::rule(resources::rule_approximate_computation).selected, 0);
  EXPECT_EQ(resources::rule(resources::rule_isosceles_base_angles).used, 0);
  EXPECT_EQ(figure::table_counts.points_count, 0);
  EXPECT_EQ(figure::table_counts.problem_rows_count, 0);
  EXPECT_EQ(statement::entry.input_mode, 0);
  EXPECT_EQ(facts::state.prover_phase, 0);
  EXPECT_EQ(facts::state.pause_request, 0);
  EXPECT_EQ(figure::tool_state.current_operation, "");
  EXPECT_TRUE(platform::is_enabled("Inputcond"));
  EXPECT_FALSE(platform::is_enabled("eline"));
  EXPECT_EQ(figure::figure_data.lines.size(), 11u);
  EXPECT_EQ(figure::figure_data.circles.size(), 11u);
}

TEST_F(Reset, ProjectorModeSwapsImagesAndKeepsTheWidePenWhenOff) {
  app::set_projector_mode(-1);
  EXPECT_EQ(platform::image_of("point"), 19);
  EXPECT_EQ(platform::image_of("name"), 28);
  EXPECT_EQ(platform::image_of("run"), 29);
  EXPECT_EQ(platform::image_of("markpen"), 30);
  EXPECT_EQ(platform::image_of("un_do"), 33);
  EXPECT_EQ(figure::settings.pen_width, 3);
  EXPECT_TRUE(platform::font_bold(platform::picture("Wenti_form.Picture1")));
  // Switching the mode off brings back the normal images but keeps the pen width of 3 set for
  // projector mode, and stores mode 0.
  app::set_projector_mode(0);
  EXPECT_EQ(platform::image_of("point"), 5);
  EXPECT_EQ(platform::image_of("run"), 17);
  EXPECT_EQ(platform::image_of("markpen"), 31);
  EXPECT_EQ(platform::image_of("un_do"), 34);
  EXPECT_EQ(figure::settings.pen_width, 3);
  EXPECT_EQ(statement::stored_settings.projector_mode, 0);
}

TEST_F(Reset, StartUpOnAnEmptyCommandLineLeavesTheFirstTimerOff) {
  // Nothing is set here: these are the values start() leaves after an empty command line,
  // including the example file in the test's folder.
  EXPECT_FALSE(platform::timer_enabled("MDIForm1.Timer1"));
  EXPECT_EQ(app::shell.windows_platform, 2);
  EXPECT_EQ(app::shell.depth_per_step, 3);
  EXPECT_EQ(app::shell.next_example_record, 1);
  EXPECT_TRUE(std::filesystem::exists(folder / "example.qel"));
}

}  // namespace
