// Printing: pages drawn on canvases at 150 dots per inch that also keep
// their shapes and texts as steps; when the document ends the steps are
// painted on the printer or the PDF file the print dialog chose, so text
// stays text.
#include <QApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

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

// Pages first to last (1-based) of the document, laid out in twips from
// the paper's top left corner.
bool paint_pages(QPagedPaintDevice& device, const std::vector<page_steps>& pages, int first, int last) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const double scale = device.logicalDpiX() / 1440.0;
  for (int page = first; page <= last; ++page) {
    if (page > first && !device.newPage()) return false;
    painter.save();
    painter.scale(scale, scale);
    for (const auto& step : pages[page - 1]) step(painter);
    painter.restore();
  }
  return painter.end();
}

print_outcome outcome_of(bool painted) { return painted ? print_outcome::printed : print_outcome::failed; }

// The print dialog on the printer: which printer or PDF file, which pages.
print_outcome print_through_dialog(const std::vector<page_steps>& pages) {
  const auto& t = tables();
  QPrinter printer(QPrinter::HighResolution);
  if (!t.printer_name.empty()) printer.setPrinterName(QString::fromStdString(t.printer_name));
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setFullPage(true);
  // The dialog names the PDF file it offers after the document.
  printer.setDocName(QCoreApplication::applicationName());
  const int count = int(pages.size());
  QPrintDialog dialog(&printer, QApplication::activeWindow());
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                    QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintCollateCopies);
  dialog.setMinMax(1, count);
  if (dialog.exec() != QDialog::Accepted) return print_outcome::cancelled;
  int first = 1, last = count;
  if (dialog.printRange() == QAbstractPrintDialog::PageRange) {
    first = std::clamp(printer.fromPage(), 1, count);
    last = std::clamp(printer.toPage(), first, count);
  }
  return outcome_of(paint_pages(printer, pages, first, last));
}

print_outcome send(const std::vector<page_steps>& pages) {
  const auto& t = tables();
  const int count = int(pages.size());
  if (!t.pdf_path.empty()) {
    QPdfWriter writer(QString::fromStdString(t.pdf_path));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(1440);
    return outcome_of(paint_pages(writer, pages, 1, count));
  }
  if (under_test()) return print_outcome::printed;
  return print_through_dialog(pages);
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

print_outcome end_printer_document() {
  auto& t = tables();
  if (!t.page) return print_outcome::failed;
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
