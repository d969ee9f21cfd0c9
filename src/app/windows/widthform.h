// The board attributes window "widthform": four row labels, each in its
// preview picture, the sample figure, the palette with the width indicator,
// and "确  定" / "取 消". It hides rather than closes.
#pragma once

class QWidget;

namespace app {

QWidget* make_widthform(QWidget* owner);

}  // namespace app
