// The file menu's document commands: new, open, save and save as. They
// choose the path, ask before overwriting, and leave the format itself to
// the problem documents.
#pragma once

#include <string>

namespace app {

void new_clicked();
void open_clicked();
void save_clicked();
void save_as_clicked();

// Before the problem is replaced or the program ends. When the statement,
// the figure or the rows of the problem window changed since the problem
// was begun, opened or saved, the user is asked whether to save them: Save
// writes the document (asking for a name when it has none), Discard lets
// the changes go, Cancel keeps everything. True when the command may go on.
bool offer_to_save_changes();

// The problem as it stands now counts as saved: nothing to offer until it
// changes again.
void note_problem_saved();

// The windows' captions name the document at `path`.
void show_document_name(const std::string& path);

}  // namespace app
