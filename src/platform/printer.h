// The printer, drawn on as a canvas in twips (1440 to the inch, measured
// from the paper's top left corner), one A4 page at a time. Pages are kept
// until the document ends and are then sent together, their lines and texts
// drawn again on the printer as such (a PDF file keeps its text).
#pragma once
#include <string>

#include "platform/canvas.h"

namespace platform {

// The printer that documents go to; empty for the system's default.
void select_printer(const std::string& name);
std::string selected_printer();

// The page being drawn. Begins a document with a blank page when none is open.
canvas& printer_page();
bool printer_document_open();
// Ends the page being drawn and begins the next one.
void new_printer_page();
// Sends the document's pages and closes it. The print dialog lets the user
// choose the printer (or a PDF file, offered also when no printer is
// installed) and the pages; cancelling it prints nothing. Failed when
// nothing was open or the printer refused.
enum class print_outcome { printed, cancelled, failed };
print_outcome end_printer_document();
// Drops the open document without printing anything.
void cancel_printer_document();

// Documents go to this PDF file without a dialog ("" gives the printer and
// its dialog back). Under tests without a file, documents are only counted.
void print_to_pdf(const std::string& path);
// The number of pages the last ended document had.
int pages_printed();

}  // namespace platform
