// The tip window at start-up: which tip shows, the per-user choice, the
// butterfly and the pictures beside the tips.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "app/help_fixture.h"
#include "app/tip_window.h"
#include "app/windows/frm_tip.h"
#include "platform/canvas_qt.h"
#include "resources/string_table.h"

namespace {

// The section and key names come from the string table once, when the file's statics are
// initialised, so every test reads and writes the same stored choice.
const std::string section = resources::string_text(249);
const std::string key = resources::string_text(717);

// "missing" comes back when nothing is stored, which keeps an absent value apart from any value a
// test stores, including the empty one.
std::string stored_choice() { return platform::user_setting("corvane", section, key, "missing"); }
void store_choice(const std::string& value) { platform::save_user_setting("corvane", section, key, value); }

// Each test opens the tip window over its own owner widget, and TearDown deletes it before
// HelpTest's own teardown runs.
class TipWindow : public HelpTest {
 protected:
  void TearDown() override {
    // window is a QPointer, so after the window has been destroyed it reads null and this delete
    // does nothing.
    delete window;
    HelpTest::TearDown();
  }
  // Null comes back when the stored choice keeps the window from showing, which the choice cases
  // check through window != nullptr.
  void open() { window = app::show_tip_window_if_wanted(&owner); }
  template <typename T = QAbstractButton>
  T* child(const char* name) { return window->findChild<T*>(QLatin1String(name)); }
  void click(const char* name) { child(name)->click(); }
  std::string tip_shown() { return child<QLabel>("lblTipText")->text().toStdString(); }
  bool previous_enabled() { return child("PictureUp")->isEnabled(); }
  // The pixmap is turned into an image so it can be compared with the frame images taken from the
  // named pictures.
  QImage butterfly_shown() { return child<QLabel>("btrfly")->pixmap().toImage(); }

  QWidget owner;
  // A QPointer rather than a raw pointer, so the close test can see the window gone once its
  // deferred deletion has run.
  QPointer<QWidget> window;
};

TEST_F(TipWindow, FirstStartShowsTheFirstTipAndBrowsesRoundTheSixteen) {
  open();
  ASSERT_TRUE(window);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("日积月累"));
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->parentWidget(), &owner);
  EXPECT_FALSE(window->isModal());
  EXPECT_EQ(tip_shown(), resources::string_text(3000));
  EXPECT_FALSE(previous_enabled());
  EXPECT_TRUE(child<QCheckBox>("chkLoadTipsAtStartup")->isChecked());
  // The choice is written as "1" on this first start even though nothing was stored before.
  EXPECT_EQ(stored_choice(), "1");

  // Fifteen clicks from tip 3000 reach 3015, the sixteenth tip; one more wraps round to 3000,
  // where Previous is disabled again.
  for (int i = 0; i < 15; ++i) click("PictureNext");
  EXPECT_EQ(tip_shown(), resources::string_text(3015));
  EXPECT_TRUE(previous_enabled());
  click("PictureNext");
  EXPECT_EQ(tip_shown(), resources::string_text(3000));
  EXPECT_FALSE(previous_enabled());

  // Two clicks from 3000 reach 3002, and Previous then steps back through 3001 to 3000.
  click("PictureNext");
  click("PictureNext");
  click("PictureUp");
  EXPECT_EQ(tip_shown(), resources::string_text(3001));
  EXPECT_TRUE(previous_enabled());
  click("PictureUp");
  EXPECT_EQ(tip_shown(), resources::string_text(3000));
  EXPECT_FALSE(previous_enabled());
}

TEST_F(TipWindow, StoredChoiceDecidesWhetherTheWindowShows) {
  struct choice_case {
    std::string stored;
    bool shown;
    std::string afterwards;
  };
  // "0" hides the window and stays "0"; every other value, empty or not a number, shows it and is
  // rewritten as "1".
  const choice_case cases[] = {
      {"0", false, "0"},
      {"1", true, "1"},
      {"abc", true, "1"},  // a damaged value must not hide the tips for good
      {"", true, "1"},
  };
  for (const choice_case& c : cases) {
    SCOPED_TRACE("stored \"" + c.stored + "\"");
    start_case();
    store_choice(c.stored);
    open();
    EXPECT_EQ(window != nullptr, c.shown);
    EXPECT_EQ(stored_choice(), c.afterwards);
    // Each case closes its window before the next one opens; when nothing was shown, window is
    // null and this does nothing.
    delete window;
  }
}

TEST_F(TipWindow, ClearingTheBoxStoresTheChoice) {
  open();
  // The box starts checked, so the first click clears it; each click stores the choice at once,
  // before the window is closed.
  click("chkLoadTipsAtStartup");
  EXPECT_EQ(stored_choice(), "0");
  click("chkLoadTipsAtStartup");
  EXPECT_EQ(stored_choice(), "1");
}

TEST_F(TipWindow, ButterflyFlapsAndClicksStopAndStartIt) {
  open();
  const QImage& frame1 = platform::canvas_image(platform::picture(app::butterfly_frame1));
  const QImage& frame2 = platform::canvas_image(platform::picture(app::butterfly_frame2));
  // The two frames must differ, or the alternation checked below would pass whatever the timer
  // did.
  ASSERT_NE(frame1, frame2);
  EXPECT_EQ(platform::timer_interval(app::tip_timer), 300);
  // fire_timer reports whether the timer fired; the first tick shows frame1 and the second frame2.
  ASSERT_TRUE(platform::fire_timer(app::tip_timer));
  EXPECT_EQ(butterfly_shown(), frame1);
  ASSERT_TRUE(platform::fire_timer(app::tip_timer));
  EXPECT_EQ(butterfly_shown(), frame2);

  QLabel* butterfly = child<QLabel>("btrfly");
  // Three left presses at (5, 5): after the first the interval still reads 300, the second sets it
  // to 0, and the third brings back 300.
  for (int expected : {300, 0, 300}) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(butterfly, &press);
    EXPECT_EQ(platform::timer_interval(app::tip_timer), expected);
  }
}

TEST_F(TipWindow, DemonstrationStartsOnlyBesideTheProgram) {
  open();
  put_on_search_path("Example");
  click("PicDisplay");
  // With "Example" only on the search path, a click starts nothing and asks no question.
  EXPECT_TRUE(platform::programs_started().empty());
  EXPECT_TRUE(platform::questions_asked().empty());

  // Once a copy stands beside the program, one click starts exactly one program, at that copy's
  // path, still without a question.
  std::string beside = put_beside_program("Example", true);
  click("PicDisplay");
  ASSERT_EQ(platform::programs_started().size(), 1u);
  EXPECT_EQ(platform::programs_started()[0].path, beside);
  EXPECT_TRUE(platform::questions_asked().empty());
}

// Without a web address to give, no line stands empty waiting for one.
TEST_F(TipWindow, MoreHintsIsOneBoxWithoutAnEmptyAddressLine) {
  open();
  click("PictureMore");
  // The expected text ends right after the third item; nothing follows it.
  EXPECT_EQ(only_box(),
            "1. 请打开“帮助”菜单，您可以获得更多、更详细的说明资料。\n\n"
            "2. 请打开“操作演示”，您可以更快的学会运用本软件。\n\n"
            "3. 请登陆本公司网站，您可以获得更新、更多的免费服务和资料。");
}

TEST_F(TipWindow, CloseUnloadsTheWindowAndStopsTheButterfly) {
  open();
  click("Picture6");
  // The window is deleted through a deferred delete, so the posted events must be run before the
  // QPointer can read null.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(window);
  // Closing also stops the butterfly's timer, not just the window.
  EXPECT_FALSE(platform::timer_running(app::tip_timer));
}

}  // namespace
