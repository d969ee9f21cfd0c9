// The drawing board `Draw_form`: a child window of the main window showing
// the picture "Draw_form", captioned by its item.
#pragma once

#include <QWidget>

namespace board {

QWidget* make_draw_form(QWidget* parent = nullptr);

}  // namespace board
