#pragma once
// The application's default error handler: every handler runs inside Guarded, which shows the
// Polish message of an error in a message box and lets the program go on.
#include <QApplication>
#include <functional>
#include <string>

namespace korvante {

// Shows an error message to the user; tests replace it to read the message without a modal box.
using MessageSink = std::function<void(const std::string& utf8)>;
void SetMessageSink(MessageSink sink);  // an empty sink restores the message box
void ShowErrorMessage(const std::string& utf8);

// Runs one handler; an error ends the handler and its message is shown.
void Guarded(const std::function<void()>& handler);

// The Polish message of the exception being handled; call inside a catch block.
std::string CurrentErrorMessage();

// Ends every scroll bar's press, as if its button were released: nothing steps on by itself
// behind a message box or after an error.
void ReleaseScrollBars();

// Catches what escapes an event handler anyway, so that no error ends the program.
class GuardedApplication : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace korvante
