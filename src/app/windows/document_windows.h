// The small windows of the example library, the theorem choice and the
// guardian password. Each follows its name in the platform records (shown,
// caption, entry text) and calls the shell's handlers.
#pragma once

class QWidget;

namespace app {

QWidget* make_exam_form(QWidget* owner);
QWidget* make_ch_ruler(QWidget* owner);
QWidget* make_password_form(QWidget* owner);

}  // namespace app
