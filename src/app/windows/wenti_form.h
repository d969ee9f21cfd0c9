// The problem window: a child of the main window's document area with the
// tabs "传统证明" (the rows of the problem and its proof), "逆向推理" (the
// conclusions) and "测量记录" (the measures), the scroll bars of the rows,
// the clash label and the symbol palette. Its pictures are the platform's
// pictures of the same names; its handlers are those of app/problem_window.h.
#pragma once

#include <QWidget>

class QLabel;
class QScrollBar;
class QTabWidget;
class QTreeWidget;

#include "board/windows/picture_view.h"

namespace app {

class Wenti_form : public QWidget {
  Q_OBJECT

 public:
  explicit Wenti_form(QWidget* parent = nullptr);
  ~Wenti_form() override;

  QTabWidget* SSTab1() const { return tabs_; }
  board::picture_view* Picture1() const { return picture1_; }
  QScrollBar* VScroll1() const { return vscroll_; }
  QScrollBar* HScroll1() const { return hscroll_; }
  QScrollBar* HScroll2() const { return hscroll2_; }
  QTreeWidget* TreeView1() const { return tree_; }
  board::picture_view* Picture5() const { return overlay_; }
  QLabel* Label1() const { return label1_; }
  board::picture_view* Picture4() const { return palette_; }

 private:
  QTabWidget* tabs_ = nullptr;
  board::picture_view* picture1_ = nullptr;
  board::picture_view* picture2_ = nullptr;
  board::picture_view* picture3_ = nullptr;
  QScrollBar* vscroll_ = nullptr;
  QScrollBar* hscroll_ = nullptr;
  QScrollBar* hscroll2_ = nullptr;
  QTreeWidget* tree_ = nullptr;
  board::picture_view* overlay_ = nullptr;
  QLabel* label1_ = nullptr;
  board::picture_view* palette_ = nullptr;
};


}  // namespace app
