#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "platform/platform.h"

using namespace platform;

namespace {
class Printer : public ::testing::Test {
 protected:
  void SetUp() override { reset_platform(); }
  void TearDown() override {
    reset_platform();
    std::filesystem::remove(pdf);
  }
  std::string pdf = (std::filesystem::temp_directory_path() /
                     ("corvane_print_" + std::to_string(::getpid()) + ".pdf"))
                        .string();
};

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
  EXPECT_EQ(current_scale_mode(first), scale_mode::twips);
  draw_line(first, 2000, 1440, 9500, 1440, palette_colour(9));
  // 1440 twips to the inch at 150 dots per inch.
  EXPECT_EQ(pixel(first, 300, 150), palette_colour(9));
  EXPECT_EQ(pixel(first, 300, 151), palette_colour(15));
  set_font_size(first, 14);
  set_position(first, 2000, 5500);
  print_text(first, "已知：");
  new_printer_page();
  set_position(printer_page(), 2000, 1100);
  print_text(printer_page(), "证明:");
  ASSERT_TRUE(end_printer_document());
  EXPECT_FALSE(printer_document_open());
  EXPECT_EQ(pages_printed(), 2);

  std::ifstream file(pdf, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
  EXPECT_EQ(count_of(bytes, "/Type /Page\n") + count_of(bytes, "/Type /Page\r") +
                count_of(bytes, "/Type /Page ") + count_of(bytes, "/Type/Page\n"),
            2);
}

TEST_F(Printer, CancelledDocumentPrintsNothing) {
  print_to_pdf(pdf);
  draw_line(printer_page(), 0, 0, 1000, 1000, 0);
  cancel_printer_document();
  EXPECT_FALSE(end_printer_document());
  EXPECT_FALSE(std::filesystem::exists(pdf));
  EXPECT_EQ(pages_printed(), 0);
}
