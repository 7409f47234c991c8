#pragma once
// A monkey on the real main window: random but valid user actions (typing any text into the edit
// boxes and lists, parts of numbers with either separator, negative moments, grade names off the
// tables and their strengths, picking items, scroll-bar steps, the tasks, the grid box, the third
// sheet's box, wheel, pans, the view menu, window zoom, both cover dialogs, "PDF", "Druk"), every
// message and every red band answered and counted.
// An action that does not return within a bound ends the program with its name.
#include <QPoint>
#include <QString>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/window_port.h"

class QComboBox;
class QLineEdit;
class QTimer;

namespace korvante {

class TForm1;
class TOtulenie;

// Where the monkey's choices come from: a seeded generator or a fuzzer's bytes.
class Choices {
 public:
  virtual ~Choices() = default;
  virtual bool Exhausted() const = 0;
  virtual uint32_t Below(uint32_t bound) = 0;  // 0 .. bound - 1; 0 once exhausted
};

class SeededChoices : public Choices {
 public:
  explicit SeededChoices(uint32_t seed) : engine_(seed) {}
  bool Exhausted() const override { return false; }
  uint32_t Below(uint32_t bound) override;

 private:
  std::mt19937 engine_;
};

class ByteChoices : public Choices {
 public:
  ByteChoices(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool Exhausted() const override { return at_ >= size_; }
  uint32_t Below(uint32_t bound) override;

 private:
  const uint8_t* data_;
  size_t size_, at_ = 0;
};

// The section results that the start inputs give, to compare after a run.
struct StartResults {
  std::map<int, std::string> texts;  // every control's text, by Control
  std::vector<float> values;         // the section state of the last method
  int messages = 0;                  // shown by the final "Oblicz"
  bool stale = false;                // the red band still up after it
  bool operator==(const StartResults&) const = default;
};

// The window as the cycle sees it, counting the cycles that got to the end (drew the sheets).
class CountingPort : public WindowPort {
 public:
  explicit CountingPort(WindowPort& window) : window_(window) {}
  std::string Text(Control c) const override { return window_.Text(c); }
  bool Checked(Control c) const override { return window_.Checked(c); }
  int PreviewWidth() const override { return window_.PreviewWidth(); }
  int PreviewHeight() const override { return window_.PreviewHeight(); }
  void ShowBitmap() override {
    ++shown;
    window_.ShowBitmap();
  }
  long shown = 0;

 private:
  WindowPort& window_;
};

class Monkey {
 public:
  // The window must be shown; PDF files go into pdfFolder.
  Monkey(TForm1& form, TOtulenie& cover, Choices& choices, const QString& pdfFolder,
         int boundSeconds = 30);
  ~Monkey();

  // One action; false when the choices are used up.
  bool Step();
  // Every input back at its start text, "Wszystko", "Oblicz"; what the window then holds.
  StartResults RecalculateStartInputs();
  // The same, from the cycle alone on the start texts (no window).
  static StartResults ExpectedStartResults();

  long Actions() const { return actions_; }
  long Messages() const { return messages_; }
  long DialogsAnswered() const { return dialogs_; }
  long BandsShown() const { return bands_; }
  long CyclesDrawn() const { return port_.shown; }
  const std::map<std::string, long>& ActionCounts() const { return byName_; }
  const std::map<std::string, long>& MessageCounts() const { return byMessage_; }

 private:
  void Run(const char* name, const std::function<void()>& action);
  std::string RandomText();
  QPoint RandomPoint(int spill);
  std::array<QComboBox*, 9> Lists() const;
  // Every edit box, then every list's edit line, with the control whose text it holds.
  std::vector<std::pair<QLineEdit*, Control>> TextFields() const;
  void TypeIntoEdit();
  void TypeIntoList();
  void PutBackStartTexts();
  void PickItem();
  void StepBar();
  void Wheel();
  void Drag(Qt::MouseButton button);
  void ViewMenu();
  void CoverDialog();
  void EnCoverDialog();
  void NegativeMoment();
  void TypeStrength();
  void Pdf();
  void ChooseCode();
  std::string FilePath(const char* name);
  void SaveAndOpenCase();

  TForm1& form_;
  TOtulenie& cover_;
  Choices& choices_;
  QString pdfFolder_;
  CountingPort port_;
  long actions_ = 0, messages_ = 0, dialogs_ = 0, bands_ = 0;
  std::map<std::string, long> byName_, byMessage_;
  QTimer* answerer_ = nullptr;
  std::atomic<const char*> current_{nullptr};
  std::atomic<int64_t> startedMs_{0};
  std::mutex stopMutex_;
  std::condition_variable stopped_;
  bool stop_ = false;
  std::thread watchdog_;
};

}  // namespace korvante
