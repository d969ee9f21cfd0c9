// The information window "inform": the list of a category's facts on the
// right, on the left the tall picture of proof rows with its scroll bar and
// the reason tree over it. It hides rather than closes.
#pragma once

class QWidget;

namespace app {

QWidget* make_inform_window(QWidget* owner);

}  // namespace app
