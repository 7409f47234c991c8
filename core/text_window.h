#pragma once
// A window port that keeps the controls' texts in memory: for korvante-calc and for tests.
#include <map>
#include <string>

#include "core/window_port.h"

namespace korvante {

class TextWindow : public WindowPort {
 public:
  // Filled with the main window's start texts, numbers written with the current DecimalSeparator.
  TextWindow();

  std::string Text(Control c) const override;
  bool Checked(Control c) const override;
  int PreviewWidth() const override { return previewWidth_; }
  int PreviewHeight() const override { return previewHeight_; }
  void ShowBitmap() override { ++showBitmapCalls_; }

  void SetText(Control c, const std::string& text) { texts_[c] = text; }
  // Checking one task radio button unchecks the other.
  void SetChecked(Control c, bool checked);
  void SetPreviewSize(int width, int height);

  int ShowBitmapCalls() const { return showBitmapCalls_; }

 private:
  std::map<Control, std::string> texts_;
  std::map<Control, bool> checked_;
  int previewWidth_ = 800;
  int previewHeight_ = 600;
  int showBitmapCalls_ = 0;
};

}  // namespace korvante
