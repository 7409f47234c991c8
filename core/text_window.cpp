/*
 * Keeps the controls' texts and check states in two maps in place of a real window. The
 * constructor seeds every control from its input-table row: switches get their start state, and
 * the others get their start text under PnB03264. SetChecked keeps the two task radio buttons
 * exclusive.
 */
#include "core/text_window.h"

#include "core/input_table.h"

namespace korvante {

TextWindow::TextWindow() {
  for (size_t i = 0; i < ControlCount(); ++i) {
    const InputRow& row = RowOf(Control(i));
    if (row.kind == InputKind::Switch)
      checked_[Control(i)] = row.startChecked;
    else
      texts_[Control(i)] = StartText(row, PnB03264);
  }
}

std::string TextWindow::Text(Control c) const {
  const auto it = texts_.find(c);
  // A control that was never set reads as empty text, and Checked reads it as false.
  return it == texts_.end() ? std::string() : it->second;
}

bool TextWindow::Checked(Control c) const {
  const auto it = checked_.find(c);
  return it != checked_.end() && it->second;
}

void TextWindow::SetChecked(Control c, bool checked) {
  checked_[c] = checked;
  if (checked && c == Control::RB_ObliczZbrojenie) checked_[Control::RB_ObliczNosnosc] = false;
  if (checked && c == Control::RB_ObliczNosnosc) checked_[Control::RB_ObliczZbrojenie] = false;
}

void TextWindow::SetPreviewSize(int width, int height) {
  previewWidth_ = width;
  previewHeight_ = height;
}

}  // namespace korvante
