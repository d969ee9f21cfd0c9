// The windows of the reason trees and the information base as real
// widgets: a conclusion's tree in the problem window, the information
// window's list, and the menu "dbase" opened while a sentence is typed.
#include "problem_window_fixture.h"

#include <QApplication>
#include <QListWidget>
#include <QTreeWidget>

#include "app/info_base.h"
#include "app/menu_commands.h"
#include "app/problem_tree.h"
#include "app/reason_tree.h"
#include "app/windows/inform_window.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "filed_facts.h"
#include "resources/theorem_selection.h"

namespace app_test {
namespace {

// The fact kind of every record filed in this file.
constexpr int parallel = facts::kind_parallel_lines;

TEST_F(ProblemWindowTest, OpeningTheBaseWhileASentenceIsTypedLeavesTheSentenceToFinish) {
  // The keys "a", then the base menu opened mid-sentence, then "bcd". The sentence still ends as
  // AB∥CD., so opening the menu does not cut the typing short.
  queue_keys("a");
  queue_look([] { app::menu_opened("dbase"); });
  queue_keys("bcd");
  choose(2);
  EXPECT_EQ(text(), "AB∥CD.");
}

TEST_F(ProblemWindowTest, AConclusionsTreeShowsInTheWidgetAndItsNodesAnswerClicks) {
  app::testing::texts_filed texts{{{{parallel, 1}, "AB∥CD."}, {{parallel, 2}, "CD∥EF."}, {{parallel, 3}, "AB∥EF."}}};
  app::testing::file_parallel(1, 2, app::testing::reason({}, resources::rule_none));
  app::testing::file_parallel(2, 3, app::testing::reason({}, resources::rule_none));
  // Record 3 (AB∥EF) rests on records 1 and 2, and it proves conclusion 0 through status 3.
  app::testing::file_parallel(
      1, 3, app::testing::reason({{parallel, 1}, {parallel, 2}}, resources::rule_transitive_parallels));
  facts::goal_registry.conclusion_kinds[0] = parallel;
  facts::goal_registry.conclusion_status[0][0] = 3;
  figure::table_counts.conclusions_count = 1;
  // Selects the tab at index 1 before the button-1 click at (10, 30) on the conclusions picture.
  // The Qt events are processed so that the tree widget shows the result.
  window->SSTab1()->setCurrentIndex(1);
  platform::deliver_input(app::conclusions_picture_name, click(1, 10, 30));
  QApplication::processEvents();

  QTreeWidget* tree = window->TreeView1();
  ASSERT_TRUE(tree->isVisible());
  ASSERT_EQ(tree->topLevelItemCount(), 1);
  QTreeWidgetItem* root = tree->topLevelItem(0);
  EXPECT_EQ(root->text(0), QStringLiteral("AB∥EF."));
  ASSERT_EQ(root->childCount(), 2);
  EXPECT_EQ(root->child(1)->text(0), QStringLiteral("CD∥EF."));
  // A click on the root, which was derived by transitivity, puts that rule's statement in status
  // panel 1.
  emit tree->itemClicked(root, 0);
  EXPECT_EQ(platform::status_text(1), resources::rule(resources::rule_transitive_parallels).statement);

  emit tree->customContextMenuRequested(QPoint(5, 5));
  QApplication::processEvents();
  EXPECT_TRUE(window->Picture5()->isVisible());
  // Restores the shared problem_window record for the tests that follow.
  app::problem_window = app::problem_window_rec{};
}

TEST_F(ProblemWindowTest, TheInformationWindowListsTheCategoryAndShowsARowsTree) {
  // The window starts hidden. The menu item "paral" both shows it and lists every parallel fact,
  // numbered from (1), with the count in the title.
  std::unique_ptr<QWidget> inform(app::make_inform_window(nullptr));
  EXPECT_FALSE(inform->isVisible());
  app::testing::texts_filed texts{{{{parallel, 1}, "AB∥CD."}, {{parallel, 2}, "EF∥GH."}}};
  app::testing::file_parallel(1, 2, app::testing::reason({}, resources::rule_none));
  app::testing::file_parallel(3, 4, app::testing::reason({}, resources::rule_none));
  platform::set_visible(app::inform_tree_name, true);
  app::menu_item_clicked("paral");
  QApplication::processEvents();
  EXPECT_TRUE(inform->isVisible());
  EXPECT_EQ(inform->windowTitle(), QStringLiteral("信息库·平行直线(共 2条)"));
  auto* list = inform->findChild<QListWidget*>(QString::fromStdString(app::inform_list_name));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(1)->text(), QStringLiteral("(2)EF∥GH."));
  // A click on the second list entry roots the information tree at record 2, EF∥GH.
  emit list->itemClicked(list->item(1));
  auto* tree = inform->findChild<QTreeWidget*>(QString::fromStdString(app::inform_tree_name));
  ASSERT_NE(tree, nullptr);
  ASSERT_EQ(tree->topLevelItemCount(), 1);
  EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("EF∥GH."));
}

}  // namespace
}  // namespace app_test
