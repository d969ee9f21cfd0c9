// Printing: pages drawn on canvases at 150 dots per inch that also keep
// their shapes and texts as steps; when the document ends the steps are
// painted on the printer (or a PDF file), so text stays text.
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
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
  page->keeps_steps = true;
  return page;
}

// Pages are laid out in twips from the paper's top left corner.
bool paint_pages(QPagedPaintDevice& device, const std::vector<page_steps>& pages) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const double scale = device.logicalDpiX() / 1440.0;
  for (size_t i = 0; i < pages.size(); ++i) {
    if (i > 0 && !device.newPage()) return false;
    painter.save();
    painter.scale(scale, scale);
    for (const auto& step : pages[i]) step(painter);
    painter.restore();
  }
  return painter.end();
}

bool send(const std::vector<page_steps>& pages) {
  const auto& t = tables();
  if (t.pdf_path.empty() && under_test()) return true;
  if (!t.pdf_path.empty()) {
    QPdfWriter writer(QString::fromStdString(t.pdf_path));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(1440);
    return paint_pages(writer, pages);
  }
  QPrinter printer(QPrinter::HighResolution);
  if (!t.printer_name.empty()) printer.setPrinterName(QString::fromStdString(t.printer_name));
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setFullPage(true);
  return paint_pages(printer, pages);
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
  t.finished_pages.push_back(std::move(printer_page().steps));
  t.page = blank_page();
}

bool end_printer_document() {
  auto& t = tables();
  if (!t.page) return false;
  std::vector<page_steps> pages = std::move(t.finished_pages);
  pages.push_back(std::move(t.page->steps));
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
