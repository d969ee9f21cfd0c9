// The about box: the program's title and version.
#pragma once

class QWidget;

namespace app {

// Shows the about box without waiting, owned by `owner`; while one is open
// it is brought to the front instead of opening another.
QWidget* show_about_box(QWidget* owner);

}  // namespace app
