/*
 * Builds the hidden palette window: 18 colour buttons placed from colour_boxes, a picture of
 * sample strokes, four width check boxes beside it and a close button, all children of the
 * palette, so they live exactly as long as it does. A click on a colour box sets marker_colour and
 * restyles all 18 boxes so that only the chosen one loses its border. Ticking a width box sets
 * marker_width and unticks the other three. The click handlers capture the arrays of button
 * pointers by value.
 */
#include "markpen/carcplan.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>

#include "markpen/pen_state.h"

namespace markpen {

const std::array<colour_box_rec, 18> colour_boxes = {{
    {8, 8, qRgb(255, 192, 192)},   {48, 8, qRgb(255, 192, 128)},  {88, 8, qRgb(255, 255, 192)},
    {128, 8, qRgb(192, 255, 192)}, {168, 8, qRgb(255, 128, 255)}, {208, 8, qRgb(255, 0, 255)},
    {8, 32, qRgb(255, 0, 0)},      {48, 32, qRgb(255, 128, 0)},   {88, 32, qRgb(255, 255, 0)},
    {128, 32, qRgb(0, 255, 0)},    {168, 32, qRgb(0, 255, 255)},  {208, 32, qRgb(0, 0, 255)},
    {8, 56, qRgb(192, 0, 0)},      {48, 56, qRgb(192, 64, 0)},    {88, 56, qRgb(192, 192, 0)},
    {128, 56, qRgb(0, 192, 0)},    {168, 56, qRgb(0, 192, 192)},  {208, 56, qRgb(0, 0, 192)},
}};

namespace {

constexpr int box_width = 25;
constexpr int box_height = 17;
// Tops of the four width rows; the sample picture starts at the first one, so each sample stroke
// lies level with its own box.
constexpr std::array<int, 4> width_box_y = {80, 104, 128, 160};

// Style sheet of one colour box: filled with the colour, with a thin black border or none.
QString box_style(QRgb colour, bool bordered) {
  return QStringLiteral("QPushButton { background-color: %1; border: %2; }")
      .arg(QColor(colour).name(), bordered ? QStringLiteral("1px solid black") : QStringLiteral("none"));
}

// Four sample strokes of the widths the boxes beside them choose.
QPixmap sample_lines() {
  QPixmap pixmap(70, 100);
  pixmap.fill(Qt::white);
  QPainter painter(&pixmap);
  for (int i = 0; i < 4; ++i) {
    // Pen widths 5, 10, 15 and 20 for i = 0 to 3, the same 5 * i + 5 that ticking box i stores in
    // marker_width.
    painter.setPen(QPen(Qt::black, 5 * i + 5, Qt::SolidLine, Qt::FlatCap));
    // Middle of row i measured from the picture's top: for i = 1 it is 104 - 80 + 8 = 32.
    int y = width_box_y[i] - width_box_y[0] + box_height / 2;
    painter.drawLine(5, y, 65, y);
  }
  return pixmap;
}

}  // namespace

std::unique_ptr<QWidget> make_palette() {
  auto palette = std::make_unique<QWidget>(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  palette->setObjectName(QStringLiteral("Carcplan"));
  palette->setFixedSize(240, 184);
  QWidget* owner = palette.get();

  // Filled completely in a first loop and connected in a second, so every click handler captures
  // all 18 pointers.
  std::array<QPushButton*, 18> boxes{};
  for (int i = 0; i < 18; ++i) {
    auto* box = new QPushButton(owner);
    box->setObjectName(QStringLiteral("ColorPlan%1").arg(i));
    box->setGeometry(colour_boxes[i].x, colour_boxes[i].y, box_width, box_height);
    box->setStyleSheet(box_style(colour_boxes[i].colour, true));
    boxes[i] = box;
  }
  for (int i = 0; i < 18; ++i) {
    QObject::connect(boxes[i], &QPushButton::clicked, owner, [boxes, i] {
      marker_colour = colour_boxes[i].colour;
      // The chosen box alone shows without a border.
      for (int j = 0; j < 18; ++j) boxes[j]->setStyleSheet(box_style(colour_boxes[j].colour, j != i));
    });
  }

  auto* samples = new QLabel(owner);
  samples->setObjectName(QStringLiteral("Picture19"));
  samples->setGeometry(8, width_box_y[0], 70, 100);
  samples->setPixmap(sample_lines());

  std::array<QCheckBox*, 4> widths{};
  for (int i = 0; i < 4; ++i) {
    // The text is what Qt shows beside the box.
    auto* check = new QCheckBox(QStringLiteral("Check%1").arg(i + 1), owner);
    check->setObjectName(QStringLiteral("LinePlan%1").arg(i));
    check->setGeometry(80, width_box_y[i], 80, box_height);
    widths[i] = check;
  }
  for (int i = 0; i < 4; ++i) {
    QObject::connect(widths[i], &QCheckBox::clicked, owner, [widths, i](bool ticked) {
      // Unticking keeps the width: some width is always chosen.
      if (!ticked) return;
      marker_width = 5 * i + 5;
      for (int j = 0; j < 4; ++j) {
        if (j != i) widths[j]->setChecked(false);
      }
    });
  }

  auto* close = new QPushButton(owner);
  close->setObjectName(QStringLiteral("Command1"));
  close->setGeometry(184, 136, 41, 41);
  close->setIcon(close->style()->standardIcon(QStyle::SP_DialogOkButton));
  // Hides instead of closing: the palette stays owned by windows.palette, and the settings button
  // shows it again.
  QObject::connect(close, &QPushButton::clicked, owner, [owner] { owner->hide(); });
  return palette;
}

}  // namespace markpen
