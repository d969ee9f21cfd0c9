/*
 * Opens the about box as a modeless dialog that deletes itself on close, with at most one open at
 * a time through the guarded pointer open_about_box. The window title and the title, version and
 * description labels are bound by name to platform records. frmAbout_Load runs only after every
 * one of those bindings exists, just before the window is shown. When the dialog is destroyed, the
 * four names in about_names are unbound, because the labels their callbacks hold die with it.
 */
#include "app/windows/frm_about.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

#include "app/about_box.h"
#include "platform/ui.h"

namespace app {

namespace {

constexpr const char* about_names[] = {about_window, about_title_label, about_version_label,
                                       about_description_label};

// A QPointer turns null once the dialog is deleted, so after a close the next call builds a fresh
// box instead of raising a dead one.
QPointer<QDialog> open_about_box;

QLabel* add_label(QWidget* window, const char* name, const char* bound_to, QRect place) {
  auto* label = new QLabel(window);
  label->setObjectName(QLatin1String(name));
  label->setGeometry(place);
  label->setWordWrap(true);
  platform::bind_item(bound_to, [label](const platform::ui_item& item) {
    label->setText(QString::fromStdString(item.caption));
  });
  return label;
}

// The font, bold italic style and colour are set on the label itself, so they hold for whatever
// caption the record later gives it.
void style_label(QLabel* label, const QColor& colour, double points) {
  QFont font(QStringLiteral("宋体"));
  font.setPointSizeF(points);
  font.setBold(true);
  font.setItalic(true);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

}  // namespace

QWidget* show_about_box(QWidget* owner) {
  if (open_about_box) {
    open_about_box->raise();
    open_about_box->activateWindow();
    return open_about_box;
  }
  auto* window = new QDialog(owner);
  window->setObjectName(QStringLiteral("frmAbout"));
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setFixedSize(420, 240);

  auto* icon = new QLabel(window);
  icon->setObjectName(QStringLiteral("picIcon"));
  icon->setGeometry(16, 16, 48, 48);
  icon->setPixmap(window->style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
  style_label(add_label(window, "lblTitle", about_title_label, {80, 16, 320, 32}), Qt::red, 15.6);
  add_label(window, "lblVersion", about_version_label, {80, 56, 320, 20});
  style_label(add_label(window, "lblDescription", about_description_label, {80, 84, 320, 80}),
              Qt::blue, 12);
  auto* rule = new QFrame(window);
  rule->setGeometry(8, 172, 404, 2);
  rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);

  auto* ok = new QPushButton(QStringLiteral("确定"), window);
  ok->setObjectName(QStringLiteral("cmdOK"));
  ok->setGeometry(300, 184, 104, 24);
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, window, &QDialog::accept);
  auto* system_information = new QPushButton(QStringLiteral("系统信息(&S)..."), window);
  system_information->setObjectName(QStringLiteral("cmdSysInfo"));
  system_information->setGeometry(300, 212, 104, 24);
  // The window is the context of this connection, so the connection ends when the window goes.
  QObject::connect(system_information, &QPushButton::clicked, window, cmdSysInfo_Click);

  platform::bind_item(about_window, [window](const platform::ui_item& item) {
    window->setWindowTitle(QString::fromStdString(item.caption));
  });
  QObject::connect(window, &QObject::destroyed, [] {
    for (const char* name : about_names) platform::bind_item(name, nullptr);
  });
  frmAbout_Load();
  open_about_box = window;
  window->show();
  return window;
}

}  // namespace app
