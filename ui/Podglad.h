#pragma once
// The preview paint box: shows the top-left part of Bufor and passes the mouse to the window.
#include <QWidget>

namespace korvante {

class TForm1;

class Podglad : public QWidget {
  Q_OBJECT

 public:
  Podglad(TForm1* form, QWidget* parent);

  // A widget position in device pixels (truncated), as the navigation formulas expect.
  QPoint DevicePoint(const QPointF& logical) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  TForm1* form_;
};

}  // namespace korvante
