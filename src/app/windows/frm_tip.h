// The tip window "日积月累", shown at start-up unless the user turned it off.
#pragma once

class QWidget;

namespace app {

// Loads the tip window and shows it without waiting, owned by `owner` (the
// main window). Null when the user chose not to see tips.
QWidget* show_tip_window_if_wanted(QWidget* owner);

}  // namespace app
