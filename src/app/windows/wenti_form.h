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

namespace app {

class picture_view;

class Wenti_form : public QWidget {
  Q_OBJECT

 public:
  explicit Wenti_form(QWidget* parent = nullptr);
  ~Wenti_form() override;

  QTabWidget* SSTab1() const { return tabs_; }
  picture_view* Picture1() const { return picture1_; }
  QScrollBar* VScroll1() const { return vscroll_; }
  QScrollBar* HScroll1() const { return hscroll_; }
  QLabel* Label1() const { return label1_; }
  picture_view* Picture4() const { return palette_; }

 private:
  QTabWidget* tabs_ = nullptr;
  picture_view* picture1_ = nullptr;
  picture_view* picture2_ = nullptr;
  picture_view* picture3_ = nullptr;
  QScrollBar* vscroll_ = nullptr;
  QScrollBar* hscroll_ = nullptr;
  QLabel* label1_ = nullptr;
  picture_view* palette_ = nullptr;
};

// Shows one of the platform's pictures and hands its keys and clicks on.
class picture_view : public QWidget {
  Q_OBJECT

 public:
  picture_view(const char* picture_name, QWidget* parent);
  ~picture_view() override;
  const char* picture_name() const { return name_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  const char* name_;
};

}  // namespace app
