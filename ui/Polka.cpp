/*
 * Works out a T-section's effective flange width from the span kind, the span length and the
 * widths b1, b2 and bw, and shows the working in the memo. Every edit, and every change of span,
 * calls Recompute. Recompute parses the entries, calls EffectiveFlangeWidth and builds the working
 * lines. It stores beff_ only when every step succeeds. Otherwise the thrown message ends the
 * working, and ShowWorking disables Wprowadź. exec snapshots the entries so that a rejected dialog
 * restores them. BeffText formats beff_ for the window.
 */
#include "ui/Polka.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "text/errors.h"
#include "text/numtext.h"
#include "ui/Widgets.h"

namespace korvante {
namespace {

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }
QString F(double value, int decimals) { return Q(FloatToStrFixed(value, decimals)); }

struct SpanItem {
  SpanKind kind;
  const char* name;
  const char* l0;  // the factor's working, l0 = ...
};
// The order of these entries is the combo's item order, because Recompute indexes this array by
// the combo's current index. The two must stay in step.
constexpr SpanItem kSpans[] = {
    {SpanKind::SimplySupported, "swobodnie podparte", "l0 = l"},
    {SpanKind::EndSpan, "skrajne ci\u0105g\u0142ej", "l0 = 0,85\u00B7l1"},
    {SpanKind::InteriorSpan, "wewn\u0119trzne ci\u0105g\u0142ej", "l0 = 0,70\u00B7l2"},
};

// A length typed in the dialog: a number, positive (or not negative where zero means no flange).
double Length(const QLineEdit* edit, const char* field, bool zeroAllowed) {
  // An empty or whitespace-only entry is reported as missing before any conversion is tried.
  // StrToFloat receives the field name for its own error text.
  const std::string text = edit->text().trimmed().toStdString();
  if (text.empty()) throw ConversionError(std::string(field) + ": podaj warto\u015B\u0107");
  const double value = StrToFloat(text, field);
  // With zeroAllowed, 0 is accepted but negatives are still refused. This case applies to b1 and
  // b2, where 0 means no flange on that side. The lengths l and bw must be strictly positive.
  if (value < 0 || (!zeroAllowed && value == 0))
    throw InputError(std::string(field) + (zeroAllowed ? ": nie mo\u017Ce by\u0107 ujemne" : ": musi by\u0107 dodatnie"));
  return value;
}

// beff,i = min(0,2·bi + 0,1·l0; 0,2·l0; bi) with its three terms.
QString SideLine(int side, double b, double l0, double width) {
  // All three terms are printed, followed by the given width as the result. For example, b1 = 60
  // and l0 = 510 print 63,0, 102,0 and 60,0.
  const QString i = QString::number(side);
  return "beff," + i + " = min(0,2\u00B7b" + i + " + 0,1\u00B7l0; 0,2\u00B7l0; b" + i + ") = min(" +
         F(0.2 * b + 0.1 * l0, 1) + "; " + F(0.2 * l0, 1) + "; " + F(b, 1) + ") = " + F(width, 1) + " cm";
}

}  // namespace

TPolka::TPolka(QWidget* parent) : QDialog(parent) {
  setObjectName("Polka");
  setWindowTitle("Szeroko\u015B\u0107 wsp\u00F3\u0142pracuj\u0105ca p\u00F3\u0142ki z rozpi\u0119to\u015Bci");
  setFont(SansFont(13));
  setFixedSize(600, 382);
  setModal(true);

  StaticText(this, "Prz\u0119s\u0142o", 12, 18);
  ComboPrzeslo = new QComboBox(this);
  ComboPrzeslo->setObjectName("ComboPrzeslo");
  for (const SpanItem& item : kSpans) ComboPrzeslo->addItem(item.name);
  ComboPrzeslo->setGeometry(80, 14, 180, 24);
  StaticText(this, "l [m]", 280, 18);
  E_l = EditBox(this, "E_l", "6,0", 320, 14, 60, 24);
  StaticText(this, "b1 [cm]", 12, 52);
  E_b1 = EditBox(this, "E_b1", "", 80, 48, 60, 24);
  StaticText(this, "b2 [cm]", 160, 52);
  E_b2 = EditBox(this, "E_b2", "", 228, 48, 60, 24);
  StaticText(this, "bw [cm]", 308, 52);
  E_bw = EditBox(this, "E_bw", "", 368, 48, 60, 24);

  const WorkingControls working = WorkingArea(this);
  Memo = working.memo, Wprowadz = working.wprowadz, Anuluj = working.anuluj;

  ComboPrzeslo->setToolTip("Po\u0142o\u017Cenie prz\u0119s\u0142a, kt\u00F3rego p\u00F3\u0142ka jest \u015Bciskana");
  E_l->setToolTip("Rozpi\u0119to\u015B\u0107 prz\u0119s\u0142a l [m] (l1 skrajnego, l2 wewn\u0119trznego)");
  E_b1->setToolTip("b1 [cm]: po\u0142owa odleg\u0142o\u015Bci w \u015Bwietle do s\u0105siedniego \u017Cebra lub wysi\u0119g p\u00F3\u0142ki");
  E_b2->setToolTip("b2 [cm]: po\u0142owa odleg\u0142o\u015Bci w \u015Bwietle do s\u0105siedniego \u017Cebra lub wysi\u0119g p\u00F3\u0142ki "
                   "(0 dla przekroju L)");
  E_bw->setToolTip("Szeroko\u015B\u0107 \u017Cebra bw [cm]");
  Wprowadz->setToolTip("Wpisz beff do okna i przelicz");
  for (QLineEdit* edit : {E_l, E_b1, E_b2, E_bw}) connect(edit, &QLineEdit::textChanged, this, &TPolka::Recompute);
  connect(ComboPrzeslo, &QComboBox::currentIndexChanged, this, &TPolka::Recompute);
  Recompute();
}

void TPolka::SetWeb(double bw) {
  E_bw->setText(Q(FloatToStr(bw)));
  Recompute();
}

std::optional<std::string> TPolka::BeffText() const {
  if (!beff_) return std::nullopt;
  return FloatToStrFixed(*beff_, 0);
}

// The entries and the span index are copied before the modal loop so that a cancelled dialog can
// put them back. Restoring through setText or setCurrentIndex fires Recompute when a value really
// changes, so beff_ follows the restored entries.
int TPolka::exec() {
  const QString l = E_l->text(), b1 = E_b1->text(), b2 = E_b2->text(), bw = E_bw->text();
  const int span = ComboPrzeslo->currentIndex();
  const int result = QDialog::exec();
  if (result != QDialog::Accepted) {
    E_l->setText(l), E_b1->setText(b1), E_b2->setText(b2), E_bw->setText(bw);
    ComboPrzeslo->setCurrentIndex(span);
  }
  return result;
}

void TPolka::Recompute() {
  beff_.reset();
  QStringList lines;
  try {
    // If the combo has no current item (index -1), std::max falls back to the first span instead
    // of reading before the array.
    const SpanItem& span = kSpans[std::max(0, ComboPrzeslo->currentIndex())];
    // l is typed in metres, and multiplying by 100 puts every length passed on in centimetres: 6,0
    // m becomes 600 cm.
    const double l = 100 * Length(E_l, "l [m]", false);
    const double b1 = Length(E_b1, "b1 [cm]", true), b2 = Length(E_b2, "b2 [cm]", true);
    const double bw = Length(E_bw, "bw [cm]", false);
    const FlangeWidth w = EffectiveFlangeWidth(span.kind, l, b1, b2, bw);
    // Rounded down: the window takes whole centimetres and a narrower flange errs on the safe side.
    const double beff = std::floor(w.beff + 1e-9);
    lines << QString("Prz\u0119s\u0142o ") + span.name + ": " + span.l0 + " = " + F(ZeroMomentFactor(span.kind), 2) +
                 "\u00B7" + F(l, 0) + " = " + F(w.l0, 1) + " cm";
    lines << "l0 prz\u0119se\u0142 ci\u0105g\u0142ych (rys. 5.2): s\u0105siednie rozpi\u0119to\u015Bci w stosunku od 2/3 do " +
                 F(kLargestAdjacentSpanRatio, 1) + ".";
    lines << "b1, b2 \u2013 po\u0142owy odleg\u0142o\u015Bci w \u015Bwietle do s\u0105siednich \u017Ceber lub wysi\u0119gi p\u00F3\u0142ki";
    lines << "";
    lines << SideLine(1, b1, w.l0, w.beff1);
    lines << SideLine(2, b2, w.l0, w.beff2);
    lines << "beff = beff,1 + beff,2 + bw = " + F(w.beff1, 1) + " + " + F(w.beff2, 1) + " + " + F(bw, 1) + " = " +
                 F(w.beff, 1) + " cm \u2192 " + F(beff, 0) + " cm";
    // This check runs after the working is written, so the lines already built stay on screen
    // above the message and beff_ remains empty.
    if (beff <= bw)
      throw InputError("beff musi by\u0107 wi\u0119ksze ni\u017C b \u2013 dla beff = b wybierz przekr\u00F3j prostok\u0105tny");
    beff_ = beff;
  } catch (const std::exception& e) {
    // The blank line separates the message from the working above it. If nothing was built yet,
    // the loop below strips that leading blank line.
    lines << "" << Q(e.what());
  }
  while (!lines.isEmpty() && lines.front().isEmpty()) lines.pop_front();
  ShowWorking({Memo, Wprowadz, Anuluj}, lines.join('\n'), beff_.has_value());
}

}  // namespace korvante
