// The file menu's document commands: new, open, save and save as. They
// choose the path, ask before overwriting, and leave the format itself to
// the problem documents.
#pragma once

namespace app {

void new_clicked();
void open_clicked();
void save_clicked();
void save_as_clicked();

}  // namespace app
