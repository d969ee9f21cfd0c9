// Drawing over the captured screen: the overlay shows snapshot AND layer.
#include <QPainter>
#include <QPushButton>

#include "markpen/markpen_fixture.h"

namespace {

constexpr rgb white = {255, 255, 255};
constexpr rgb black = {0, 0, 0};

// Paints two full-height stripes into the white screen before any capture: black over x 300 to 399
// and (200, 100, 50) over x 500 to 599. A stroke along y 300 then crosses white, black and
// coloured ground.
class Overlay : public MarkerPen {
 protected:
  void SetUp() override {
    MarkerPen::SetUp();
    QPainter painter(&screen);
    painter.fillRect(300, 0, 100, screen.height(), Qt::black);
    painter.fillRect(500, 0, 100, screen.height(), QColor(200, 100, 50));
  }
};

TEST_F(Overlay, StartShowsTheScreenAndAStrokeTintsIt) {
  control().Command1.click();
  EXPECT_EQ(control().Command1.text(), QStringLiteral("暂停"));
  EXPECT_TRUE(overlay().isVisible());
  EXPECT_EQ(overlay().geometry(), QGuiApplication::primaryScreen()->geometry());
  // The overlay covers the screen's geometry without entering the full-screen window state.
  EXPECT_FALSE(overlay().isFullScreen());
  EXPECT_TRUE(overlay().Timer1.isActive());
  EXPECT_EQ(overlay().Timer1.interval(), 500);

  draw_stroke();
  // The stroke starts at the first position after the press.
  EXPECT_EQ(shown(105, 300), white);
  // The marker tints rather than covers. Green (0, 255, 0) over white shows green, over black
  // stays black, and over (200, 100, 50) gives (0, 100, 0). In these cases each channel ends at
  // the lower of the two values.
  EXPECT_EQ(shown(200, 300), (rgb{0, 255, 0}));
  EXPECT_EQ(shown(350, 300), black);
  EXPECT_EQ(shown(550, 300), (rgb{0, 100, 0}));
  // At width 2, a stroke along y 300 does not reach y 305.
  EXPECT_EQ(shown(200, 305), white);
}

TEST_F(Overlay, PaletteChoosesColourAndWidth) {
  QWidget& palette = *markpen::windows.palette;
  control().Command4.click();
  EXPECT_TRUE(palette.isVisible());
  palette.findChild<QPushButton*>("ColorPlan2")->click();
  auto* width3 = palette.findChild<QAbstractButton*>("LinePlan3");
  width3->click();
  // Unticking a width box leaves the width chosen by the last tick, here 20.
  width3->click();  // unticking keeps the width
  EXPECT_FALSE(width3->isChecked());
  EXPECT_EQ(markpen::marker_colour, qRgb(255, 255, 192));
  EXPECT_EQ(markpen::marker_width, 20);

  // Only the chosen box lost its border: its corner shows its own colour.
  for (int i = 0; i < 18; ++i) {
    auto* box = palette.findChild<QPushButton*>(QStringLiteral("ColorPlan%1").arg(i));
    QImage look = box->grab().toImage();
    QRgb own = markpen::colour_boxes[i].colour;
    rgb corner = rgb_at(look, 0, 0);
    rgb expected = i == 2 ? rgb{qRed(own), qGreen(own), qBlue(own)} : black;
    EXPECT_EQ(corner, expected) << "box " << i;
  }

  palette.findChild<QPushButton*>("Command1")->click();
  EXPECT_FALSE(palette.isVisible());

  control().Command1.click();
  draw_stroke();
  // A width-20 stroke along y 300 lights rows 292 and 308 but not 287 or 313.
  for (int y : {292, 308}) EXPECT_EQ(shown(200, y), (rgb{255, 255, 192})) << y;
  for (int y : {287, 313}) EXPECT_EQ(shown(200, y), white) << y;
  // Dark text under a pale stroke stays dark.
  EXPECT_EQ(shown(350, 300), black);
}

TEST_F(Overlay, PauseStartAndClearTakeNewSnapshots) {
  control().Command1.click();
  draw_stroke();
  control().Command1.click();
  EXPECT_EQ(control().Command1.text(), QStringLiteral("开始"));
  EXPECT_FALSE(overlay().isVisible());
  EXPECT_FALSE(overlay().Timer1.isActive());

  screen.fill(QColor(128, 128, 128));
  control().Command1.click();
  // The stroke drawn before the pause survives it: green over the new grey 128 snapshot shows (0,
  // 128, 0).
  EXPECT_EQ(shown(200, 300), (rgb{0, 128, 0}));  // old stroke over the new snapshot

  control().Command3.click();
  EXPECT_EQ(shown(200, 300), (rgb{128, 128, 128}));
  QImage blank(markpen::drawing_layer.image.size(), QImage::Format_RGB32);
  blank.fill(Qt::white);
  EXPECT_EQ(markpen::drawing_layer.image, blank);
  EXPECT_EQ(control().Command1.text(), QStringLiteral("暂停"));
  EXPECT_TRUE(overlay().isVisible());
  EXPECT_TRUE(overlay().Timer1.isActive());
  // Three captures happen: the first Start, the Start after the pause, and Clear. None happens
  // while the overlay shows, so a snapshot never contains the overlay itself.
  EXPECT_EQ(captures, 3);
  EXPECT_EQ(captures_while_shown, 0);
}

// An empty capture image is refused by both Start and Clear. The overlay stays hidden, the control
// is not running, and the timer stays stopped.
TEST_F(Overlay, NoScreenImageLeavesTheOverlayHidden) {
  markpen::capture_screen = [] { return QImage(); };
  for (QPushButton* button : {&control().Command1, &control().Command3}) {
    button->click();
    EXPECT_FALSE(overlay().isVisible());
    EXPECT_FALSE(control().running);
    EXPECT_EQ(control().Command1.text(), QStringLiteral("开始"));
    EXPECT_FALSE(overlay().Timer1.isActive());
  }
}

}  // namespace
