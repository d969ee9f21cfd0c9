// Printing: pages drawn on canvases at 150 dots per inch, sent through
// QPrinter when the document ends.
#include <QPainter>
#include <QPrinter>

#include "platform/canvas_qt.h"
#include "platform/printer.h"
#include "platform/tables_qt.h"

namespace platform {

namespace {

constexpr double page_dpi = 150;
constexpr double a4_width_inches = 210 / 25.4;
constexpr double a4_height_inches = 297 / 25.4;

canvas_ptr blank_page() {
  canvas_ptr page = make_canvas(int(a4_width_inches * page_dpi), int(a4_height_inches * page_dpi));
  page->dpi = page_dpi;
  set_scale_mode(*page, scale_mode::twips);
  return page;
}

bool send(const std::vector<QImage>& pages) {
  const auto& t = tables();
  if (t.pdf_path.empty() && under_test()) return true;
  QPrinter printer(QPrinter::HighResolution);
  if (!t.pdf_path.empty()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(t.pdf_path));
  } else if (!t.printer_name.empty()) {
    printer.setPrinterName(QString::fromStdString(t.printer_name));
  }
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setFullPage(true);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  for (size_t i = 0; i < pages.size(); ++i) {
    if (i > 0 && !printer.newPage()) return false;
    painter.drawImage(printer.paperRect(QPrinter::DevicePixel), pages[i]);
  }
  return painter.end();
}

}  // namespace

void select_printer(const std::string& name) { tables().printer_name = name; }
std::string selected_printer() { return tables().printer_name; }

canvas& printer_page() {
  canvas_ptr& page = tables().page;
  if (!page) page = blank_page();
  return *page;
}

bool printer_document_open() { return bool(tables().page); }

void new_printer_page() {
  auto& t = tables();
  t.finished_pages.push_back(canvas_image(printer_page()));
  t.page = blank_page();
}

bool end_printer_document() {
  auto& t = tables();
  if (!t.page) return false;
  std::vector<QImage> pages = std::move(t.finished_pages);
  pages.push_back(canvas_image(*t.page));
  t.finished_pages.clear();
  t.page.reset();
  t.pages_printed = int(pages.size());
  return send(pages);
}

void cancel_printer_document() {
  auto& t = tables();
  t.finished_pages.clear();
  t.page.reset();
}

void print_to_pdf(const std::string& path) { tables().pdf_path = path; }
int pages_printed() { return tables().pages_printed; }

}  // namespace platform
