#include "core/text_window.h"

#include "core/input_capture.h"
#include "text/numtext.h"

namespace korvante {

TextWindow::TextWindow() {
  const std::string sep(1, DecimalSeparator);
  texts_ = {
      {Control::Wysokosc, "40"},
      {Control::Szerokosc, "20"},
      {Control::E_cnom, "20"},
      {Control::MaxKruszywo, "1"},
      {Control::ComboBeton, "B37"},
      {Control::wyt_bet, "20" + sep + "0"},
      {Control::ComboStal, "A-III"},
      {Control::Wyt_stal, "350"},
      {Control::ComboStalStrzemiona, "A-0"},
      {Control::Wyt_StalStrzemiona, "190"},
      {Control::ComboSrednicaG, "20"},
      {Control::ComboSrednicaD, "20"},
      {Control::ComboStrzemiona, "6"},
      {Control::Moment_Msd, "50"},
      {Control::MsdMin, "50"},
      {Control::MsdMax, "300"},
      {Control::E_IloscPretow, "2"},
      {Control::L_PolePowierzchni, "6" + sep + "28"},
      {Control::L_Fi_Sciskane, "20"},
      {Control::L_Fi_rozciagane, "20"},
      {Control::ComboSkala, "5"},
      {Control::ComboNorma, "PN-B-03264"},
  };
  const CheckTexts checks = StartCheckTexts();
  for (const auto& [control, member] : kCheckControls) texts_[control] = checks.*member;
  checked_ = {
      {Control::CB_Kratki, false},
      {Control::RB_ObliczZbrojenie, true},
      {Control::RB_ObliczNosnosc, false},
  };
}

std::string TextWindow::Text(Control c) const {
  const auto it = texts_.find(c);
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
