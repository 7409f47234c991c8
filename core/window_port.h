#pragma once
// What the calculation and the recalculation cycle need of the main window.
// The controls stay the only store of the inputs; the real window and test fakes implement this.
#include <string>
#include <string_view>

#include "core/controls.h"

namespace korvante {

class WindowPort {
 public:
  virtual ~WindowPort() = default;
  virtual std::string Text(Control c) const = 0;  // UTF-8 text or caption of the control
  virtual bool Checked(Control c) const = 0;      // check box or radio button state
  virtual int PreviewWidth() const = 0;           // size of the paint box Podglad in bitmap pixels
  virtual int PreviewHeight() const = 0;
  virtual void ShowBitmap() = 0;                  // copy the visible part of Bufor onto Podglad
  // The text of an input that no control holds, by its name (a case's climate of the deflection);
  // empty for its start text, which is all the window has.
  virtual std::string UnheldText(std::string_view /*name*/) const { return {}; }
};

// The window the cycle works on; set by the program, by korvante-calc and by tests.
extern WindowPort* Window;

}  // namespace korvante
