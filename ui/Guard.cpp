#include "ui/Guard.h"

#include <QMessageBox>
#include <QMouseEvent>
#include <QScrollBar>
#include <exception>

#include "cycle/Recalculate.h"
#include "text/errors.h"

namespace korvante {
namespace {

MessageSink& Sink() {
  static MessageSink sink;
  return sink;
}

std::string CurrentMessage() {
  try {
    throw;
  } catch (const Error& e) {
    return e.what();
  } catch (const std::bad_alloc&) {
    return "Za mało pamięci do wykonania tej operacji.";
  } catch (const std::exception& e) {
    // Not one of ours: say so in Polish and keep the technical text for a report.
    return std::string("Błąd wewnętrzny programu: ") + e.what();
  } catch (...) {
    return "Błąd wewnętrzny programu.";
  }
}

std::string MessageOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (...) {
    return CurrentMessage();
  }
}

void ShowCurrentException() {
  try {
    throw;
  } catch (const PrintAndPreviewError& e) {
    // The print's failure first; the preview's only when it says something else.
    const std::string print = MessageOf(e.print), preview = MessageOf(e.preview);
    ShowErrorMessage(print);
    if (preview != print) ShowErrorMessage(preview);
  } catch (...) {
    ShowErrorMessage(CurrentMessage());
  }
}

}  // namespace

void SetMessageSink(MessageSink sink) { Sink() = std::move(sink); }

std::string CurrentErrorMessage() { return CurrentMessage(); }

void ReleaseScrollBars() {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    for (QScrollBar* bar : top->findChildren<QScrollBar*>()) {
      // A bar that holds no press ignores the release.
      QMouseEvent release(QEvent::MouseButtonRelease, QPointF(0, 0), bar->mapToGlobal(QPointF(0, 0)),
                          Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(bar, &release);
    }
  }
}

void ShowErrorMessage(const std::string& utf8) {
  // A modal box would take the release of a held scroll-bar arrow, which would then run on.
  ReleaseScrollBars();
  if (Sink()) {
    Sink()(utf8);
    return;
  }
  QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Błąd"),
                        QString::fromStdString(utf8));
}

void Guarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (...) {
    ShowCurrentException();
  }
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ShowCurrentException();
    return true;
  }
}

}  // namespace korvante
