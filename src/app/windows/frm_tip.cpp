/*
 * Builds and shows the tip window only when frmTip_Load returns true; otherwise nothing is made
 * and null comes back. The window uses fixed pixel places: a white panel with a heading, the tip
 * text and a clickable butterfly, a column of buttons wired to the tip handlers, and the start-up
 * check box. The tip text, the enabled state of the previous button and the check box follow
 * platform records, and a change hook redraws the butterfly whenever its canvas changes.
 * Destroying the window runs frmTip_Unload and removes all those bindings and the hook.
 */
#include "app/windows/frm_tip.h"

#include <QCheckBox>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include "app/tip_window.h"
#include "platform/canvas_qt.h"
#include "platform/ui.h"

namespace app {

namespace {

constexpr const char* tip_names[] = {tip_text_label, tip_previous_button, tip_startup_box};

// All buttons share one column at x 420, 90 by 32 pixels, and only y differs. A null handler
// leaves the button unconnected; the close button is wired separately.
QPushButton* add_button(QWidget* window, const char* name, const char* caption, int y,
                        void (*handler)()) {
  auto* button = new QPushButton(QString::fromUtf8(caption), window);
  button->setObjectName(QLatin1String(name));
  button->setGeometry(420, y, 90, 32);
  if (handler) QObject::connect(button, &QPushButton::clicked, window, handler);
  return button;
}

// The butterfly is a picture that takes clicks.
class butterfly_label : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  // Any mouse button counts, and the press is not passed on to QLabel.
  void mousePressEvent(QMouseEvent*) override { btrfly_Click(); }
};

void show_butterfly(QLabel* label) {
  label->setPixmap(QPixmap::fromImage(platform::canvas_image(platform::picture(butterfly_picture))));
}

}  // namespace

QWidget* show_tip_window_if_wanted(QWidget* owner) {
  if (!frmTip_Load()) return nullptr;
  auto* window = new QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  window->setObjectName(QStringLiteral("frmTip"));
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowTitle(QStringLiteral("日积月累"));
  window->setFixedSize(520, 305);

  auto* panel = new QWidget(window);
  panel->setObjectName(QStringLiteral("Picture1"));
  panel->setGeometry(8, 8, 400, 260);
  panel->setAutoFillBackground(true);
  panel->setPalette(QPalette(Qt::white));
  auto* heading = new QLabel(QStringLiteral("用法提示"), panel);
  heading->setObjectName(QStringLiteral("Label1"));
  heading->setGeometry(8, 8, 200, 24);
  QFont heading_font = heading->font();
  heading_font.setBold(true);
  heading->setFont(heading_font);
  auto* text = new QLabel(panel);
  text->setObjectName(QStringLiteral("lblTipText"));
  text->setGeometry(8, 40, 377, 197);
  text->setWordWrap(true);
  text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  text->setFont(QFont(QStringLiteral("宋体"), 9));
  auto* butterfly = new butterfly_label(panel);
  butterfly->setObjectName(QStringLiteral("btrfly"));
  butterfly->setGeometry(350, 4, 40, 32);

  auto* previous = add_button(window, "PictureUp", "上一条", 8, PictureUp_Click);
  add_button(window, "PictureNext", "下一条", 48, PictureNext_Click);
  add_button(window, "PictureMore", "更多提示", 88, PictureMore_Click);
  add_button(window, "PicDisplay", "操作演示", 128, PicDisplay_Click);
  QPushButton* close = add_button(window, "Picture6", "关闭", 228, nullptr);
  QObject::connect(close, &QPushButton::clicked, window, &QWidget::close);
  auto* startup = new QCheckBox(QStringLiteral("显示这个用法提示小窗口"), window);
  startup->setObjectName(QStringLiteral("chkLoadTipsAtStartup"));
  startup->setGeometry(8, 276, 300, 22);
  // clicked fires on a user click but not on setChecked, so the binding below can tick the box
  // without running the handler. The record holds the new state before chkLoadTipsAtStartup_Click
  // runs.
  QObject::connect(startup, &QCheckBox::clicked, window, [](bool ticked) {
    platform::set_checked(tip_startup_box, ticked);
    chkLoadTipsAtStartup_Click();
  });

  platform::bind_item(tip_text_label, [text](const platform::ui_item& item) {
    text->setText(QString::fromStdString(item.caption));
  });
  platform::bind_item(tip_previous_button,
                      [previous](const platform::ui_item& item) { previous->setEnabled(item.enabled); });
  platform::bind_item(tip_startup_box,
                      [startup](const platform::ui_item& item) { startup->setChecked(item.checked); });
  show_butterfly(butterfly);
  // The hook keeps the label's pixmap in step with the butterfly canvas for as long as the window
  // lives.
  platform::set_change_hook(platform::picture(butterfly_picture), [butterfly] { show_butterfly(butterfly); });
  QObject::connect(window, &QObject::destroyed, [] {
    frmTip_Unload();
    for (const char* name : tip_names) platform::bind_item(name, nullptr);
    platform::set_change_hook(platform::picture(butterfly_picture), nullptr);
  });

  // Centres the window by moving it by the difference of the two centres; with no primary screen
  // it stays where Qt puts it.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    window->move(screen->availableGeometry().center() - window->rect().center());
  }
  window->show();
  return window;
}

}  // namespace app
