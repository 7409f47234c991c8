/*
 * Forwards the preview widget's painting and mouse input to its window. Painting goes straight to
 * the window's FormPaint. Each press, move and release is first turned into truncated device
 * pixels and then handed to the window inside RunWork. The right-click menu is the window's
 * MenuZoom.
 */
#include "ui/Podglad.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include "core/numeric.h"
#include "ui/main_window.h"
#include "ui/Guard.h"

namespace korvante {

Podglad::Podglad(TForm1* form, QWidget* parent) : QWidget(parent), form_(form) {
  setObjectName("Podglad");
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(10, 10);
}

// With a device pixel ratio of 1.5, a logical x of 10.7 becomes 16.05 and is truncated to 16. The
// y coordinate is treated the same way.
QPoint Podglad::DevicePoint(const QPointF& logical) const {
  const double ratio = devicePixelRatioF();
  return QPoint(TruncToInt(logical.x() * ratio), TruncToInt(logical.y() * ratio));
}

void Podglad::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  form_->FormPaint(painter);
}

void Podglad::mousePressEvent(QMouseEvent* event) {
  const QPoint p = DevicePoint(event->position());
  form_->RunWork([&] { form_->PodgladMouseDown(event->button(), p.x(), p.y()); });
}

void Podglad::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = DevicePoint(event->position());
  form_->RunWork([&] { form_->PodgladMouseMove(p.x(), p.y()); });
}

void Podglad::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = DevicePoint(event->position());
  form_->RunWork([&] { form_->PodgladMouseUp(event->button(), p.x(), p.y()); });
}

void Podglad::contextMenuEvent(QContextMenuEvent* event) {
  form_->MenuZoom->popup(event->globalPos());
}

}  // namespace korvante
