// The guardian-password window "password": opened by the settings box
// "设置监护密码", it sets a password when none is in force and revokes the
// one in force when its five characters are typed again.
#pragma once

namespace app {

// Shows the window for the box just ticked (setting) or cleared (revoking).
void open_password_window(bool ticked);
void password_command1();  // "确定"
void password_command2();  // "退出"

}  // namespace app
