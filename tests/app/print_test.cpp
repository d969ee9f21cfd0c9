// Printing and its preview: the pages a problem fills, where the headings,
// rows and the figure's letters land on the printed pages (read back from
// the PDF the printer writes), the reduced preview sheet, the first page
// number, and a printer that cannot print.
// Sentence records come before the Qt headers (a macro clash).
#include "resources/theorem_selection.h"
#include "statement/sentences.h"

#include "shell_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QTimer>
#include <QKeyEvent>
#include <QPushButton>
#include <cmath>
#include <map>
#include <memory>

#include "app/example_library.h"
#include "app/headless.h"
#include <filesystem>
#include "app/print_window.h"
#include "app/windows/main_window.h"
#include "facts/data/prover_state.h"
#include "figure/data/registry.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "figure/point_pairs.h"
#include "figure/points.h"
#include "support/pdf_text.h"

namespace {

class Printing : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    figure::reset_for_new_problem();
    window = std::make_unique<app::main_window>("");
    platform::use_responder(true);
    pdf = (folder / "out.pdf").string();
    platform::print_to_pdf(pdf);
  }
  void TearDown() override {
    window.reset();
    figure::reset_for_new_problem();
    ShellTest::TearDown();
  }

  // A condition, a conclusion and `proof_rows` proof rows, two of them statement rows.
  static void state_rows(int proof_rows) {
    auto& st = statement::statement_data;
    st.display_rows.clear();
    st.display_rows.push_back({.row_kind = statement::row_condition, .text = "AB=AC."});
    st.display_rows.push_back({.row_kind = statement::row_to_prove, .text = "∠ABC=∠ACB."});
    for (int i = 0; i < proof_rows; ++i)
      st.display_rows.push_back({.row_kind = statement::row_other, .text = "∠ABC=∠ACB"});
    figure::table_counts.problem_rows_count = int(st.display_rows.size());
    figure::table_counts.statement_rows_count = 2;
  }
  // Rows of proof only, as many as given.
  static void proof_rows_only(int rows) {
    auto& st = statement::statement_data;
    st.display_rows.assign(rows, {.row_kind = statement::row_other, .text = "AB=CD"});
    figure::table_counts.problem_rows_count = rows;
    figure::table_counts.statement_rows_count = 0;
  }
  static int add_point(const char* name, int x, int y) {
    const int p = figure::append_point();
    auto& point = figure::point_at(p);
    point.name = name;
    point.x = x;
    point.y = y;
    return p;
  }
  QPushButton* button(const char* name) { return window->findChild<QPushButton*>(name); }
  pdf_text::document printed() {
    app::print1_Click();
    return pdf_text::read(pdf);
  }
  // The picture shows the pieces printed one after another from (x, y)
  // twips, in `size` points and `fore`: its pixels over the first `compared`
  // pieces match those pieces printed alone on a blank picture.
  static bool shows(const platform::canvas& picture, int x, int y, const std::vector<std::string>& pieces,
                    size_t compared, double size, platform::colour fore) {
    platform::canvas_ptr alone = platform::make_canvas(platform::canvas_width(picture), platform::canvas_height(picture));
    platform::set_scale_mode(*alone, platform::scale_mode::twips);
    platform::set_font(*alone, "宋体", size, false);
    platform::set_fore_colour(*alone, fore);
    platform::set_position(*alone, x, y);
    int right = x;
    for (size_t i = 0; i < pieces.size(); ++i) {
      platform::print_text(*alone, pieces[i]);
      if (i < compared) right = platform::current_x(*alone);
    }
    const int px = platform::twips_to_pixels(x), py = platform::twips_to_pixels(y);
    const int height = platform::twips_to_pixels(platform::text_height(*alone, "8"));
    int ink = 0;
    for (int v = py; v < py + height; ++v)
      for (int u = px; u < platform::twips_to_pixels(right); ++u) {
        if (platform::pixel(picture, u, v) != platform::pixel(*alone, u, v)) return false;
        ink += platform::pixel(*alone, u, v) != 0xFFFFFF;
      }
    return ink > 0;
  }

  std::unique_ptr<app::main_window> window;
  std::string pdf;
};

// The baseline of text whose top lies at `top` is inside the text's line.
void expect_at(const pdf_text::document& doc, size_t page, const std::string& text, int x, int top, int line) {
  const auto found = pdf_text::find(doc, page, text);
  ASSERT_TRUE(found) << text << " on page " << page + 1 << ": " << pdf_text::page_text(doc, page);
  EXPECT_NEAR(found->x, x, 1) << text;
  EXPECT_GT(found->y, top) << text;
  EXPECT_LT(found->y, top + line) << text;
}

TEST_F(Printing, HeadingsAndTheHeaderLandWhereThePageLayoutPutsThem) {
  state_rows(24);
  app::menu_item_clicked("mprint");
  ASSERT_TRUE(window->findChild<QWidget*>("Print_Form")->isVisible());
  const pdf_text::document doc = printed();
  ASSERT_TRUE(doc.read);
  ASSERT_EQ(doc.pages.size(), 2u);
  const struct {
    const char* text;
    int x, top, line;
  } cases[] = {
      {"已知：", 2000, 5500, 280}, {"求证：", 2000, 6100, 280}, {"证明:", 2000, 6700, 280},
      {"《Corvane》", 2000, 1200, 160}, {" 1", 8500, 1200, 160},
  };
  for (const auto& c : cases) expect_at(doc, 0, c.text, c.x, c.top, c.line);
  // Rows go on while they fit above 13000; the next page starts with the
  // following row at 1700 under its own header.
  expect_at(doc, 1, "《Corvane》", 2000, 1200, 160);
  expect_at(doc, 1, " 2", 8500, 1200, 160);
  expect_at(doc, 1, " 25", 2000, 1700, 280);
  EXPECT_EQ(pdf_text::page_text(doc, 0).find(" 25"), std::string::npos);
}

TEST_F(Printing, TheFirstPageNumberNumbersPrintedPagesAndThePreview) {
  state_rows(24);
  app::menu_item_clicked("mprint");
  app::st_page_Click();
  EXPECT_TRUE(platform::is_visible("Print_Form.Text1"));
  EXPECT_EQ(platform::caption_of("Print_Form.Label1"), "起始页码：");
  EXPECT_EQ(platform::caption_of("Print_Form.Text1"), " 1");
  platform::set_caption("Print_Form.Text1", "5");
  app::print_Text1_KeyPress(13);
  EXPECT_FALSE(platform::is_visible("Print_Form.Text1"));

  const pdf_text::document doc = printed();
  ASSERT_EQ(doc.pages.size(), 2u);
  for (size_t page = 0; page < 2; ++page) {
    expect_at(doc, page, "《Corvane》", 2000, 1200, 160);
    expect_at(doc, page, page == 0 ? " 5" : " 6", 8500, 1200, 160);
  }
  app::preview_Click();
  EXPECT_TRUE(shows(app::print_sheet(), 3200, 5500, {"(第", " 5", "页)"}, 3, 9, 0x000000));
}

TEST_F(Printing, ThePreviewShowsOnePageAtATimeWithItsNumber) {
  state_rows(24);
  app::menu_item_clicked("mprint");
  app::preview_Click();
  EXPECT_EQ(platform::caption_of("Print_Form.preview"), "关闭预览");
  EXPECT_FALSE(platform::is_visible("Print_Form.Picture1"));
  EXPECT_TRUE(platform::is_visible("Print_Form.Picture2"));
  EXPECT_FALSE(button("Print_Form.Command1")->isEnabled());
  EXPECT_TRUE(button("Print_Form.Command2")->isEnabled());
  EXPECT_TRUE(shows(app::print_sheet(), 3200, 5500, {"(第", " 1", "页)"}, 3, 9, 0x000000));

  button("Print_Form.Command2")->click();
  EXPECT_TRUE(button("Print_Form.Command1")->isEnabled());
  EXPECT_FALSE(button("Print_Form.Command2")->isEnabled());
  EXPECT_TRUE(shows(app::print_sheet(), 3200, 5500, {"(第", " 2", "页)"}, 3, 9, 0x000000));
  // Page 2 begins with row 22 at 1700, on the page picture the sheet shrinks.
  const platform::colour blue = platform::palette_colour(9);
  EXPECT_TRUE(shows(app::print_page(), 2000, 1700, {" 2", "2"}, 1, 14, blue));
  // The shrunk page lies on the sheet: its frame's top rule at 1400 twips
  // (93 pixels of the page) comes out blue-dark on the sheet's row 58 + 93 * 315 / 1000.
  EXPECT_NE(platform::pixel(app::print_sheet(), 200, 58 + 93 * 315 / 1000), 0xFFFFFFu);

  app::preview_Click();
  EXPECT_EQ(platform::caption_of("Print_Form.preview"), "打印预览");
  EXPECT_TRUE(platform::is_visible("Print_Form.Picture1"));
  EXPECT_FALSE(platform::is_visible("Print_Form.Picture2"));
}

TEST_F(Printing, PreviewPagesFollowTheRowsTheyHold) {
  const struct {
    int rows;
    int pages;
  } cases[] = {{21, 1}, {22, 2}, {58, 2}, {59, 3}};
  for (const auto& c : cases) {
    proof_rows_only(c.rows);
    app::menu_item_clicked("mprint");
    app::preview_Click();
    int pages = 1;
    while (button("Print_Form.Command2")->isEnabled() && pages < 10) {
      button("Print_Form.Command2")->click();
      ++pages;
    }
    EXPECT_EQ(pages, c.pages) << c.rows << " rows";
    app::print_exit_Click();
  }
}

TEST_F(Printing, LettersTakeTheFirstPlaceClearOfTheFiguresLines) {
  const int a = add_point("A", 0, 0);
  const int b = add_point("B", 100, 100);
  int pa = 0, pb = 0;
  figure::line_at(figure::add_line_record(a, b, pa, pb, 1, -1, 0)).line_kind = figure::line_kind_on;
  app::menu_item_clicked("mprint");
  const pdf_text::document doc = printed();
  ASSERT_EQ(doc.pages.size(), 1u);
  // A's lower right touches AB; the place above it is free. B's lower right is clear.
  expect_at(doc, 0, "A", 2020, 1760, 200);
  expect_at(doc, 0, "B", 4900, 4900, 200);
}

// A registered point pair is printed as a dotted segment, and letters keep
// clear of it.
TEST_F(Printing, RegisteredPointPairsPrintDottedAndLettersKeepClearOfThem) {
  add_point("A", 0, 0);
  const int b = add_point("B", 100, 0);
  const int c = add_point("C", 0, 100);
  add_point("D", 50, 45);
  figure::registered_point_pairs[1] = {b, c, 12};
  figure::table_counts.registered_point_pairs_count = 1;
  app::menu_item_clicked("mprint");

  // B and C print at (4880, 2000) and (2000, 4880) twips.
  const platform::canvas& page = platform::picture(app::print_page_picture);
  int ink = 0, gaps = 0;
  for (int t = 30; t <= 70; ++t) {
    const int x = platform::twips_to_pixels(4880 - 2880 * t / 100), y = platform::twips_to_pixels(2000 + 2880 * t / 100);
    bool inked = false;
    for (int dx = -1; dx <= 1; ++dx) inked = inked || platform::pixel(page, x + dx, y) == platform::palette_colour(9);
    (inked ? ink : gaps) += 1;
  }
  EXPECT_GT(ink, 5) << "the segment is printed";
  EXPECT_GT(gaps, 5) << "dotted";

  // D's lower right would cross the dotted segment; the place above it is free.
  const pdf_text::document doc = printed();
  ASSERT_EQ(doc.pages.size(), 1u);
  expect_at(doc, 0, "D", 3460, 3056, 200);
}

TEST_F(Printing, ARowCitingARuleNamesItInItsTail) {
  const std::string name = resources::rule(resources::rule_isosceles_base_angles).name;
  ASSERT_FALSE(name.empty());
  const struct {
    const char* text;
    const std::string printed;
  } cases[] = {
      {"AB=CD(1)", "AB=CD(1;" + name + ")"},
      {"AB=CD", "AB=CD(" + name + ")"},
      {"AB=CD(同理)", "AB=CD(同理)"},
      {"AB=CD.{(1)", "AB=CD(1;" + name + ")"},
      {"AB=CD.", "AB=CD(" + name + ")"},
  };
  for (const auto& c : cases) {
    proof_rows_only(1);
    statement::statement_data.display_rows[0].text = c.text;
    statement::statement_data.display_rows[0].rule = resources::rule_isosceles_base_angles;
    app::menu_item_clicked("mprint");
    const pdf_text::document doc = printed();
    EXPECT_NE(pdf_text::page_text(doc, 0).find(c.printed), std::string::npos)
        << c.text << ": " << pdf_text::page_text(doc, 0);
  }
}

TEST_F(Printing, AWrappedRowGoesOnAtTheLeftOfTheNextLine) {
  proof_rows_only(2);
  statement::statement_data.display_rows[0].text = std::string(60, 'A');
  app::menu_item_clicked("mprint");
  const pdf_text::document doc = printed();
  const auto first = pdf_text::find(doc, 0, " 1.");
  const auto second = pdf_text::find(doc, 0, " 2.");
  ASSERT_TRUE(first && second);
  // Lines of the first row below its own, with the leftmost letter on each.
  std::map<int, double> line_starts;
  for (const auto& g : doc.pages[0]) {
    if (g.text != "A" || g.y <= first->y + 1 || g.y >= second->y - 1) continue;
    const int line = int(std::lround(g.y - first->y));
    if (!line_starts.count(line) || g.x < line_starts[line]) line_starts[line] = g.x;
  }
  ASSERT_FALSE(line_starts.empty());
  int expected_line = 300;
  for (const auto& [line, x] : line_starts) {
    EXPECT_EQ(line, expected_line);
    EXPECT_NEAR(x, 2600 + 45, 1) << "a letter is preceded by 45 twips";
    expected_line += 300;
  }
  EXPECT_NEAR(second->y - first->y, 300 * (1 + int(line_starts.size())), 1)
      << "the next row moves down by the added lines";
}

TEST_F(Printing, APrinterThatCannotPrintSaysSo) {
  proof_rows_only(3);
  platform::print_to_pdf((folder / "missing" / "out.pdf").string());
  app::menu_item_clicked("mprint");
  app::print1_Click();
  ASSERT_FALSE(platform::questions_asked().empty());
  EXPECT_EQ(platform::questions_asked().back().text, "打印机未准备好");
  EXPECT_FALSE(platform::printer_document_open());
}

// Printing shows the print dialog, which offers a PDF file whether or not
// a printer is installed: the isosceles problem printed to a file is one
// page holding its statement; a cancelled dialog prints nothing and says
// nothing.
TEST_F(Printing, ThePrintDialogPrintsTheProblemToAPdfFileOrIsCancelled) {
  ASSERT_TRUE(app::state_problem({{-1, U"ABAC"}, {30, U"ABCACB"}},
                                 {{"A", 200, 100}, {"B", 100, 300}, {"C", 300, 300}}));
  platform::print_to_pdf("");
  app::menu_item_clicked("mprint");
  const std::string chosen = (folder / "isosceles.pdf").string();

  struct seen_rec {
    QString last_printer;  // the dialog's last choice of printer
    QStringList messages;
  };
  // Answers the dialog the way a user would, and any message box by OK.
  const auto answer = [](bool print, const std::string& file, seen_rec& seen) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [=, &seen] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        seen.messages << box->text();
        box->accept();
        return;
      }
      auto* dialog = qobject_cast<QPrintDialog*>(modal);
      if (!dialog) return;
      timer->stop();
      timer->deleteLater();
      auto* printers = dialog->findChild<QComboBox*>("printers");
      auto* name = dialog->findChild<QLineEdit*>("filename");
      if (!printers || !name) {
        dialog->reject();
        return;
      }
      seen.last_printer = printers->itemText(printers->count() - 1);
      if (!print) {
        dialog->reject();
        return;
      }
      printers->setCurrentIndex(printers->count() - 1);
      name->setText(QString::fromStdString(file));
      dialog->accept();
    });
    timer->start(20);
  };

  platform::use_responder(false);
  seen_rec cancelled;
  answer(false, chosen, cancelled);
  app::print1_Click();
  seen_rec printed_seen;
  answer(true, chosen, printed_seen);
  app::print1_Click();
  platform::use_responder(true);

  EXPECT_TRUE(cancelled.last_printer.contains("PDF")) << cancelled.last_printer.toStdString();
  EXPECT_TRUE(cancelled.messages.isEmpty());
  EXPECT_TRUE(printed_seen.messages.isEmpty()) << printed_seen.messages.join(' ').toStdString();
  const pdf_text::document doc = pdf_text::read(chosen);
  ASSERT_TRUE(doc.read);
  ASSERT_EQ(doc.pages.size(), 1u);
  const std::string text = pdf_text::page_text(doc, 0);
  for (const char* part : {"已知：", "AB=AC", "求证：", "∠ABC=∠ACB"})
    EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
  EXPECT_FALSE(platform::printer_document_open());
}

TEST_F(Printing, TheWindowStaysShutWhileTheProofIsLockedOrTheProverRuns) {
  proof_rows_only(3);
  app::guardian_lock.guardian_password = statement::guardian_password_in_force;
  app::reset_guardian_entry();
  app::menu_item_clicked("mprint");
  EXPECT_FALSE(platform::is_visible("Print_Form"));
  app::guardian_lock.guardian_password = statement::no_guardian_password;
  facts::state.prover_phase = 1;
  app::menu_item_clicked("mprint");
  EXPECT_FALSE(platform::is_visible("Print_Form"));
  facts::state.prover_phase = 0;
  app::menu_item_clicked("mprint");
  EXPECT_TRUE(platform::is_visible("Print_Form"));
}

}  // namespace

namespace {

TEST_F(Printing, FormulasPrintWithTheirRootsFractionsAndPowers) {
  const struct {
    const char* formula;
    const char* printed;
  } cases[] = {
      {"2'3", "AB=2√3"},     {"1/2", "AB=1/2"},   {"'3+2", "AB=√3+2"},
      {"-'5", "AB=-√5"},     {"xx", "AB=x2"},     {"(1/3)", "AB=(1/3)"},
  };
  for (const auto& c : cases) {
    proof_rows_only(1);
    statement::statement_data.display_rows[0].text = std::string("AB=!") + c.formula + "~";
    app::menu_item_clicked("mprint");
    const pdf_text::document doc = printed();
    EXPECT_NE(pdf_text::page_text(doc, 0).find(c.printed), std::string::npos)
        << c.formula << ": " << pdf_text::page_text(doc, 0);
  }
}

TEST_F(Printing, AnAngleGivenByItsValueGetsItsDegreeSign) {
  proof_rows_only(1);
  auto& st = statement::statement_data;
  figure::table_counts.statement_rows_count = 1;
  st.display_rows[0] = {.row_kind = statement::row_condition, .text = "∠ABC=!60~"};
  st.sentences[0].kind = -5;
  app::menu_item_clicked("mprint");
  const pdf_text::document doc = printed();
  EXPECT_NE(pdf_text::page_text(doc, 0).find("∠ABC=60°"), std::string::npos) << pdf_text::page_text(doc, 0);
}

}  // namespace

namespace {

TEST_F(Printing, ASinglePointPrintsNoFigure) {
  add_point("P", 50, 50);
  app::menu_item_clicked("mprint");
  const pdf_text::document doc = printed();
  EXPECT_EQ(pdf_text::page_text(doc, 0), "《Corvane》 1");
}

TEST_F(Printing, ALetterWithNoFreePlaceKeepsItsLowerRight) {
  // A circle of radius 10 round A and a point B far to the right: scaled by
  // 2880 / 192 the circle's line (radius 150) crosses every place of A's
  // letter, so the letter stays at the lower right of A (150, 150), though
  // the segment AC crosses it there too.
  const int a = add_point("A", 100, 100);
  add_point("B", 282, 100);
  const int c = add_point("C", 110, 110);
  int pa = 0, pc = 0;
  figure::line_at(figure::add_line_record(a, c, pa, pc, 1, -1, 0)).line_kind = figure::line_kind_on;
  figure::table_counts.circles_count = 1;
  auto& circle = figure::figure_data.circles[1].layers[0];
  circle = {};
  circle.centre = a;
  circle.cx = 100;
  circle.cy = 100;
  circle.radius = 10;
  circle.drawn = 1;
  app::menu_item_clicked("mprint");
  const pdf_text::document doc = printed();
  expect_at(doc, 0, "A", 2000 + 150 + 20, 2000 + 150 + 20, 200);
  expect_at(doc, 0, "B", 2000 + 2880 + 20, 2000 + 150 + 20, 200);
}

TEST_F(Printing, ADraggedPageKeepsItsPlaceWhenScrolled) {
  proof_rows_only(3);
  app::menu_item_clicked("mprint");
  app::print_window.window_width = 16400;
  app::print_picture_mouse_down(app::print_page_picture, 1, 3000, 3000);
  app::print_picture_mouse_move(app::print_page_picture, 1, 3300, 2850);
  app::print_picture_mouse_up(app::print_page_picture, 1, 3300, 2850);
  EXPECT_EQ(platform::item(app::print_page_picture).left, 300 / 15);
  EXPECT_EQ(platform::item(app::print_page_picture).top, -150 / 15);
  app::print_HScroll1_Change(50);
  // The scroll bar shifts by half of what the window is wider than 14400.
  EXPECT_EQ(platform::item(app::print_page_picture).left, (300 + 1000) / 15);
  EXPECT_EQ(platform::item(app::print_page_picture).top, -150 / 15);
}

}  // namespace

namespace {

// The columns of row `y` of the picture in `colour`.
std::vector<int> columns_in(const platform::canvas& picture, int y, platform::colour colour) {
  std::vector<int> found;
  for (int x = 0; x < platform::canvas_width(picture); ++x)
    if (platform::pixel(picture, x, y) == colour) found.push_back(x);
  return found;
}

TEST_F(Printing, NotesTypedOnThePageGoOnTheWindowWithTheirCaret) {
  proof_rows_only(1);
  app::menu_item_clicked("mprint");
  auto* page = window->findChild<QWidget*>("Print_Form.Picture1");
  ASSERT_TRUE(page);
  const auto type = [page](Qt::Key key, const char* text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString::fromUtf8(text));
    QApplication::sendEvent(page, &press);
  };
  const platform::colour red = platform::palette_colour(12);
  type(Qt::Key_X, "x");
  // The page lay right under the typing point: it moves 500 twips down.
  EXPECT_EQ(platform::item(app::print_page_picture).top, 500 / 15);
  const auto first_caret = columns_in(app::print_surface(), 20, red);
  ASSERT_FALSE(first_caret.empty());
  EXPECT_GT(first_caret.front(), 0) << "the caret follows the character";
  int ink = 0;
  for (int y = 0; y < 19; ++y)
    for (int x = 0; x < first_caret.front(); ++x) ink += platform::pixel(app::print_surface(), x, y) != 0xFFFFFFu;
  EXPECT_GT(ink, 0) << "the note's character";

  type(Qt::Key_Y, "y");
  EXPECT_EQ(platform::item(app::print_page_picture).top, 500 / 15);
  const auto second_caret = columns_in(app::print_surface(), 20, red);
  ASSERT_FALSE(second_caret.empty());
  EXPECT_GT(second_caret.front(), first_caret.front()) << "the old caret is erased, the new one further right";
  EXPECT_EQ(second_caret.size(), first_caret.size());
}

}  // namespace

namespace {

TEST_F(Printing, TheWindowClosedByItsFrameOpensAgainOnThePage) {
  proof_rows_only(30);
  app::menu_item_clicked("mprint");
  auto* form = window->findChild<QWidget*>("Print_Form");
  app::preview_Click();
  form->close();
  EXPECT_FALSE(platform::is_visible("Print_Form"));
  app::menu_item_clicked("mprint");
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(platform::caption_of("Print_Form.preview"), "打印预览");
  EXPECT_TRUE(platform::is_visible("Print_Form.Picture1"));
  EXPECT_FALSE(platform::is_visible("Print_Form.Picture2"));
}

}  // namespace

namespace {

// A problem not solved yet, as an example opens: the header of its
// conclusions takes a line of its own between the last condition and the
// first conclusion.
TEST_F(Printing, TheHeadersOfAnUnsolvedExampleTakeLinesOfTheirOwn) {
  std::filesystem::copy_file(EXAMPLE_LIBRARY, folder / "example.qel", std::filesystem::copy_options::overwrite_existing);
  window.reset();
  window = std::make_unique<app::main_window>("");
  app::example_list_double_click(0);
  ASSERT_EQ(figure::table_counts.statement_rows_count, 0);
  ASSERT_EQ(statement::display_row(3).text, "∠AGH=∠GHD.");
  const pdf_text::document doc = printed();
  ASSERT_TRUE(doc.read);
  const auto given = pdf_text::find(doc, 0, "已知：");
  const auto to_prove = pdf_text::find(doc, 0, "求证：");
  const auto third = pdf_text::find(doc, 0, " 3.");
  const auto fourth = pdf_text::find(doc, 0, " 4.");
  ASSERT_TRUE(given && to_prove && third && fourth) << pdf_text::page_text(doc, 0);
  EXPECT_GT(to_prove->y, third->y + 200);
  EXPECT_LT(to_prove->y, fourth->y - 200);
  for (const auto& glyph : doc.pages[0])
    if (glyph.x > to_prove->x + 900) EXPECT_GT(std::abs(glyph.y - to_prove->y), 200) << glyph.text << " on the header's line";
}

}  // namespace
