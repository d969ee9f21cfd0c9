// The problem window's tab of conclusions: a click on a conclusion shows
// its reason tree ("Wenti_form.TreeView1") under the list; a right click on
// the tree shows or hides the statement overlay "Wenti_form.Picture5".
#pragma once

namespace app {

inline constexpr const char* overlay_name = "Wenti_form.Picture5";

// A press on "Wenti_form.Picture2" (button 1 left, 2 right).
void conclusions_mouse_down(int button, int x, int y);
// A right click on the conclusion's tree.
void problem_tree_right_click();
// A press on the statement overlay.
void overlay_mouse_down(int button, int x, int y);

}  // namespace app
