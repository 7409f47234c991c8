#include "ui/Guard.h"

#include <QMessageBox>
#include <exception>

#include "core/errors.h"

namespace korvante {
namespace {

MessageSink& Sink() {
  static MessageSink sink;
  return sink;
}

void ShowCurrentException() {
  try {
    throw;
  } catch (const Error& e) {
    ShowErrorMessage(e.what());
  } catch (const std::bad_alloc&) {
    ShowErrorMessage("Za mało pamięci do wykonania tej operacji.");
  } catch (const std::exception& e) {
    // Not one of ours: say so in Polish and keep the technical text for a report.
    ShowErrorMessage(std::string("Błąd wewnętrzny programu: ") + e.what());
  } catch (...) {
    ShowErrorMessage("Błąd wewnętrzny programu.");
  }
}

}  // namespace

void SetMessageSink(MessageSink sink) { Sink() = std::move(sink); }

void ShowErrorMessage(const std::string& utf8) {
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
