// The theorem-choice window: the theorem lists, the progress list, and what
// "确定/退出" leaves in the settings file.
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/theorem_choice.h"
#include "platform/platform.h"
#include "resources/theorem_selection.h"
#include "shell_fixture.h"

namespace {

class TheoremChoiceTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // Resets the choice window's record before start(), so each test opens the window from a blank
    // state.
    app::theorem_choice = {};
    start();
  }
  static const app::theorem_choice_rec& window() { return app::theorem_choice; }
  // Linear search of a list by theorem number. It returns the item's index, or -1 when the number
  // is absent.
  static int index_of(const std::vector<app::choice_item>& list, int number) {
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i].number == number) return static_cast<int>(i);
    return -1;
  }
};

TEST_F(TheoremChoiceTest, AProgressSelectsTheTheoremsTaughtSoFarAndReachesTheSettingsFile) {
  statement::stored_settings.learning_progress = 0;
  app::menu_item_clicked("chose_law");
  EXPECT_TRUE(platform::is_visible("ch_ruler"));
  ASSERT_EQ(window().list2.size(), 162u);
  EXPECT_EQ(window().list2.front().text, "美奈劳斯定理");
  EXPECT_TRUE(window().list1.empty());

  // The first command1 press changes its caption and the left label's count. With progress 0, the
  // label counts 7 selectable rules.
  app::choice_command1();
  EXPECT_EQ(window().command1, "全部删除");
  EXPECT_EQ(window().label1, "可选择的推理规则:(共7项)");

  // command4 hides the selected list and fills list1 with the textbook contents, so list1 indices
  // below are contents rows.
  app::choice_command4();
  EXPECT_FALSE(window().list2_visible);
  EXPECT_EQ(window().label1, "初级中学教科书《几何》目录");
  // Double-clicking contents row 24 sets the progress and selects rules up to it. The settings
  // file later stores 25 at offset 0, one more than the row index.
  app::choice_list1_double_click(24);
  EXPECT_EQ(window().text1, "目前学习进度是:  第三章 三角形");
  EXPECT_EQ(resources::rule(resources::rule_pythagoras_converse).selected, 1);
  EXPECT_EQ(resources::rule(resources::rule_quadrilateral_angle_sum).selected, 0);
  EXPECT_EQ(resources::rule(resources::rule_orthocentre).selected, 1);

  app::choice_command3();
  EXPECT_FALSE(platform::is_visible("ch_ruler"));
  // Unloading the main window writes the settings file that settings_bytes() reads back.
  ASSERT_TRUE(app::unload_main_window());
  const auto bytes = settings_bytes();
  EXPECT_EQ(int16_at(bytes, 0), 25);
  EXPECT_EQ(int16_at(bytes, 128), 0);
}

TEST_F(TheoremChoiceTest, TheoremsMoveBetweenTheListsInRuleOrder) {
  statement::stored_settings.learning_progress = 0;
  app::menu_item_clicked("chose_law");
  app::choice_command1();  // "选择规则": the theorem mode
  app::choice_command1();  // "全部删除"
  EXPECT_TRUE(window().list2.empty());
  EXPECT_EQ(resources::rule(resources::rule_menelaus).selected, 1);  // the options keep their flags
  // The theorems are added in the order 30, 10, 20. list2 must still hold them in rule order, with
  // 10 first and 30 last.
  for (int r : {30, 10, 20}) app::choice_list1_double_click(index_of(window().list1, r));
  ASSERT_EQ(window().list2.size(), 3u);
  EXPECT_EQ(window().list2[0].number, 10);
  EXPECT_EQ(window().list2[2].number, 30);
  EXPECT_EQ(window().label2, "已选择的推理规则:(共3项)");
  // Removes index 1, rule 20. It is deselected and returns to list1 directly after rule 19.
  app::choice_list2_double_click(1);
  EXPECT_EQ(resources::rule(resources::rule_angle_sum).selected, 0);
  EXPECT_EQ(window().list1[index_of(window().list1, 20) - 1].number, 19);

  // With no run finished the run button stays as it was.
  app::choice_command3();
  EXPECT_FALSE(platform::is_visible("run"));
}

}  // namespace
