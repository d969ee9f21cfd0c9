// The file menu's document commands: new, open, save and save as. They
// choose the path, ask before overwriting, and leave the format itself to
// the problem documents.
#pragma once

namespace app {

void new_clicked();
void open_clicked();
void save_clicked();
void save_as_clicked();

// Before the program ends: results not yet saved in the named document may
// be saved first. False when a save was asked for and did not succeed; the
// program then keeps running, so that nothing is lost.
bool offer_to_save_at_exit();

}  // namespace app
