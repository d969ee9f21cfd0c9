// The board attributes window "widthform": the pen width and the three
// role colours are chosen from a palette with live previews and applied to
// the board only by "确  定".
#pragma once

namespace app {

// The edit menu's "设置作图板属性": shows the window with the pens in force.
void set_p_Click();

// A row label or its preview picture was clicked: the palette now sets
// that row (`pen_dialog_items`).
void widthform_choose_item(int item);
// The sample picture "例 样" was clicked: every preview is repainted.
void widthform_sample_click();
// A press on the palette picture at (x, y) pixels.
void widthform_palette_down(int x, int y);
void widthform_command1();  // "确  定"
void widthform_command2();  // "取 消"

}  // namespace app
