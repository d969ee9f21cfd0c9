/*
 * Tests printing through a PDF file. print_to_pdf names the file, printer_page opens a document on
 * first use and returns its current page, new_printer_page starts another page, and
 * end_printer_document writes the file and reports the outcome. The Printer fixture resets the
 * platform around each case and removes the PDF afterwards; the file name carries the process id
 * so that concurrent runs do not share it. The checks read the finished file, either by counting
 * its page objects or through the pdf_text reader.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "platform/platform.h"
#include "support/pdf_text.h"

using namespace platform;

namespace {
class Printer : public ::testing::Test {
 protected:
  void SetUp() override { reset_platform(); }
  void TearDown() override {
    reset_platform();
    // remove does nothing when no file was written, as in the cancelled and failing cases.
    std::filesystem::remove(pdf);
  }
  std::string pdf = (std::filesystem::temp_directory_path() /
                     ("corvane_print_" + std::to_string(::getpid()) + ".pdf"))
                        .string();
};

// Counts every occurrence, overlapping ones included, because each search restarts one byte after
// the last match.
int count_of(const std::string& text, const std::string& what) {
  int count = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}
}  // namespace

TEST_F(Printer, PagesInTwipsGoToThePdfWhenTheDocumentEnds) {
  print_to_pdf(pdf);
  EXPECT_FALSE(printer_document_open());
  canvas& first = printer_page();
  EXPECT_TRUE(printer_document_open());
  // A printer page measures in twips by default.
  EXPECT_EQ(current_scale_mode(first), scale_mode::twips);
  // In pixels the line runs from x = 2000 * 150 / 1440 ≈ 208 to 9500 * 150 / 1440 ≈ 990 at y =
  // 150, so the point (300, 150) lies on it.
  draw_line(first, 2000, 1440, 9500, 1440, palette_colour(9));
  // 1440 twips to the inch at 150 dots per inch.
  EXPECT_EQ(pixel(first, 300, 150), palette_colour(9));
  // The line is one pixel thick, so the row below keeps the page's palette colour 15.
  EXPECT_EQ(pixel(first, 300, 151), palette_colour(15));
  set_font_size(first, 14);
  set_position(first, 2000, 5500);
  print_text(first, "已知：");
  // After this, printer_page returns the second page, and first is not used again.
  new_printer_page();
  set_position(printer_page(), 2000, 1100);
  print_text(printer_page(), "证明:");
  ASSERT_EQ(end_printer_document(), print_outcome::printed);
  EXPECT_FALSE(printer_document_open());
  EXPECT_EQ(pages_printed(), 2);

  std::ifstream file(pdf, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
  // Each pattern fixes the character after "/Type /Page", so "/Type /Pages" is not counted.
  EXPECT_EQ(count_of(bytes, "/Type /Page\n") + count_of(bytes, "/Type /Page\r") +
                count_of(bytes, "/Type /Page ") + count_of(bytes, "/Type/Page\n"),
            2);
}

TEST_F(Printer, CancelledDocumentPrintsNothing) {
  print_to_pdf(pdf);
  draw_line(printer_page(), 0, 0, 1000, 1000, 0);
  // Once the document is cancelled, ending it reports failure and no file is created.
  cancel_printer_document();
  EXPECT_EQ(end_printer_document(), print_outcome::failed);
  EXPECT_FALSE(std::filesystem::exists(pdf));
  EXPECT_EQ(pages_printed(), 0);
}

TEST_F(Printer, ThePdfKeepsTextsWhereTheyWerePrintedPageByPage) {
  print_to_pdf(pdf);
  canvas& first = printer_page();
  set_font(first, "宋体", 14, false);
  set_position(first, 2000, 5500);
  print_text(first, "已知：");
  set_position(first, 8500, 1200);
  print_text(first, " 5");
  draw_line(first, 2000, 1400, 9500, 1400, palette_colour(9));
  new_printer_page();
  set_font(printer_page(), "宋体", 14, false);
  set_position(printer_page(), 2000, 1100);
  print_text(printer_page(), "证明:");
  ASSERT_EQ(end_printer_document(), print_outcome::printed);

  const pdf_text::document doc = pdf_text::read(pdf);
  ASSERT_TRUE(doc.read);
  ASSERT_EQ(doc.pages.size(), 2u);
  // The first page's text must hold both printed texts, the leading space of " 5" included.
  EXPECT_EQ(pdf_text::page_text(doc, 0), "已知： 5");
  EXPECT_EQ(pdf_text::page_text(doc, 1), "证明:");
  // The cursor is the text's top left: the baseline lies within the line.
  const struct {
    size_t page;
    const char* text;
    int x;
    int top;
  } cases[] = {{0, "已知：", 2000, 5500}, {1, "证明:", 2000, 1100}};
  // found holds the text's place in twips, the same unit as set_position. The baseline must lie
  // below the top given there, but within 280 twips of it.
  for (const auto& c : cases) {
    const auto found = pdf_text::find(doc, c.page, c.text);
    ASSERT_TRUE(found) << c.text;
    EXPECT_NEAR(found->x, c.x, 1) << c.text;
    EXPECT_GT(found->y, c.top) << c.text;
    EXPECT_LT(found->y, c.top + 280) << c.text;
  }
}

TEST_F(Printer, AFolderThatIsMissingRefusesTheDocument) {
  // The parent folder does not exist, so writing fails at the end, and the document is closed
  // anyway.
  print_to_pdf((std::filesystem::temp_directory_path() / "corvane_no_such_folder" / "out.pdf").string());
  print_text(printer_page(), "x");
  EXPECT_EQ(end_printer_document(), print_outcome::failed);
  EXPECT_FALSE(printer_document_open());
}
