// The items of the Help menu that start other programs: the calculator and
// the two help files.
#pragma once

namespace app {

// Starts the first desktop calculator found on the search path.
void calc_Click();
// Opens the knowledge points ("Tavo2.hlp" beside the program).
void knowl_Click();
// Opens the help topics ("tavo3.chm" beside the program).
void index_Click();

}  // namespace app
