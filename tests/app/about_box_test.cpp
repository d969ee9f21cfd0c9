// The about box from the Help menu.
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "app/help_fixture.h"
#include "app/windows/frm_about.h"

namespace {

// The box is held through a QPointer, so the pointer turns null once the box is destroyed
// anywhere; `owner` is the parent widget handed to every show_about_box call.
class AboutBox : public HelpTest {
 protected:
  void TearDown() override {
    // Deleting a null QPointer does nothing, so this teardown also holds after OkUnloadsTheBox has
    // already destroyed the box.
    delete window;
    HelpTest::TearDown();
  }
  QString label(const char* name) { return window->findChild<QLabel*>(QLatin1String(name))->text(); }
  QPushButton* button(const char* name) { return window->findChild<QPushButton*>(QLatin1String(name)); }

  QWidget owner;
  QPointer<QWidget> window;
};

TEST_F(AboutBox, ShowsTitleAndVersionOnceAtATime) {
  window = app::show_about_box(&owner);
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->isModal());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("关于 Corvane"));
  EXPECT_EQ(label("lblTitle"), QStringLiteral("Corvane"));
  EXPECT_EQ(label("lblVersion"), QStringLiteral("版本 1.2.0"));
  EXPECT_FALSE(label("lblDescription").isEmpty());
  // A second request while the box is open returns the same widget, not a second box.
  EXPECT_EQ(app::show_about_box(&owner), window.data());
}

TEST_F(AboutBox, SystemInformationIsNotAvailable) {
  window = app::show_about_box(&owner);
  button("cmdSysInfo")->click();
  EXPECT_EQ(only_box(), "此时系统信息不可用");
  EXPECT_EQ(platform::questions_asked().front().buttons, platform::box_buttons::ok);
  EXPECT_TRUE(platform::programs_started().empty());
}

TEST_F(AboutBox, OkUnloadsTheBox) {
  window = app::show_about_box(&owner);
  button("cmdOK")->click();
  // Flushing the deferred deletes destroys a box closed with deleteLater before the QPointer is
  // checked.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(window);
  // Once the first box is gone, a new request builds a fresh one.
  QPointer<QWidget> again = app::show_about_box(&owner);
  EXPECT_TRUE(again);
  delete again;
}

}  // namespace
