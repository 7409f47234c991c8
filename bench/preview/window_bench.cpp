// The main window on the offscreen screen: one mouse-move event of a pan, from the event to the
// painted preview, and the start-up (in child processes) with the resident memory after it.
#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

#include "bench/preview/bench_support.h"
#include "core/section_state.h"
#include "drawing/drawing_engine.h"
#include "ui/main_window.h"
#include "ui/Guard.h"
#include "ui/Otulenie.h"
#include "ui/Podglad.h"
#include "ui/Startup.h"

namespace korvante::bench {
namespace {

// Counts the paint events that reach a widget.
class PaintCounter : public QObject {
 public:
  // PanEvent resets the count after the pan's press, so only paints caused by the timed moves are
  // counted.
  int paints = 0;

 protected:
  // Returning false lets every event, paint included, go on to the widget; the count rises before
  // the paint is handled.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

void SendMouse(QWidget* box, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held,
               QPoint at) {
  // The global position comes from the widget's own mapping, and sendEvent delivers the event
  // synchronously, before this returns.
  QMouseEvent event(type, QPointF(at), box->mapToGlobal(QPointF(at)), button, held,
                    Qt::NoModifier);
  QApplication::sendEvent(box, &event);
}

void PanEvent(benchmark::State& state) {
  ResetSectionState();
  ResetDrawingState();
  TForm1 form;
  TOtulenie otulenie(&form);
  form.Otulenie = &otulenie;
  form.show();
  // Each processEvents call drains the show and the zoom-all before timing starts, so the first
  // full paint is not in the figures.
  QApplication::processEvents();
  form.Wszystko1->trigger();
  QApplication::processEvents();
  QWidget* box = form.PodgladBox;
  PaintCounter counter;
  box->installEventFilter(&counter);
  const QPoint centre = box->rect().center();
  // Holding the middle button starts the pan that the moves continue.
  SendMouse(box, QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton, centre);
  QApplication::processEvents();
  counter.paints = 0;
  IterationTimes times;
  int step = 0;
  for (auto _ : state) {
    // The x offset flips each step and the y offset depends on step % 3: steps 0 to 3 give
    // (-30,-20), (30,20), (-30,20), (30,-20), so every move lands somewhere new.
    const QPoint to = centre + QPoint(step % 2 ? 30 : -30, step % 3 ? 20 : -20);
    ++step;
    times.Start();
    SendMouse(box, QEvent::MouseMove, Qt::NoButton, Qt::MiddleButton, to);
    // Running the event loop inside the timed span includes the paint the move schedules.
    QApplication::processEvents();
    times.Stop();
  }
  // The release comes after timing, ending the pan so the form is destroyed with no drag held.
  SendMouse(box, QEvent::MouseButtonRelease, Qt::MiddleButton, Qt::NoButton, centre);
  QApplication::processEvents();
  times.Report(state);
  // max keeps the division defined if the loop ran no step.
  state.counters["paints_per_event"] = double(counter.paints) / double(std::max(step, 1));
  state.counters["preview_w"] = form.PreviewWidth();
  state.counters["preview_h"] = form.PreviewHeight();
}

// VmRSS is given in kB; stol skips the spaces after the label. The function returns -1 when no
// such line is found.
long ResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

std::string ThisProgram() {
  char path[4096];
  // readlink does not end the text with a null character, so the returned length bounds the
  // string; on failure the path is empty.
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  return n > 0 ? std::string(path, size_t(n)) : std::string();
}

void StartUp(benchmark::State& state) {
  // Single quotes keep a path with spaces as one word for the shell that popen runs.
  const std::string command = "'" + ThisProgram() + "' --startup-child";
  IterationTimes times;
  double maxMb = 0;
  for (auto _ : state) {
    FILE* child = popen(command.c_str(), "r");
    double ms = -1;
    long kb = -1;
    // A missing pipe, fewer than two numbers read, or a nonzero exit from the child all end the
    // run with an error.
    if (child == nullptr || std::fscanf(child, "%lf %ld", &ms, &kb) != 2 || pclose(child) != 0) {
      state.SkipWithError("the start-up child failed");
      break;
    }
    // The child's own measure becomes the iteration time, leaving out the cost of process creation
    // and the pipe.
    state.SetIterationTime(ms / 1000);
    times.Add(ms);
    maxMb = std::max(maxMb, kb / 1024.0);
  }
  times.Report(state);
  state.counters["rss_mb"] = maxMb;
}

}  // namespace

// The clock starts before the application object, so the figure includes creating it, building the
// form and the first paint.
int StartUpChild(int argc, char** argv) {
  const auto start = std::chrono::steady_clock::now();
  GuardedApplication app(argc, argv);
  PrepareApplication(app);
  TForm1 form;
  TOtulenie otulenie(&form);
  form.Otulenie = &otulenie;
  PaintCounter counter;
  form.PodgladBox->installEventFilter(&counter);
  form.show();
  // The paint event is seen before it is handled: the loop ends once it has been handled.
  const auto limit = start + std::chrono::seconds(20);
  // Each call handles events for up to 50 ms; the loop gives up after 20 s from the start.
  while (counter.paints == 0 && std::chrono::steady_clock::now() < limit) {
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  // With no paint the exit code is 1, which the parent's pclose check turns into an error.
  if (counter.paints == 0) return 1;
  std::printf("%.3f %ld\n", ms, ResidentKb());
  return 0;
}

void RegisterWindowBenchmarks() {
  benchmark::RegisterBenchmark("pan_event", PanEvent)->Unit(benchmark::kMillisecond)->MinTime(1.0);
  // Manual time reports the children's measures; seven fixed iterations set how many child
  // processes start.
  benchmark::RegisterBenchmark("start_up", StartUp)
      ->Unit(benchmark::kMillisecond)
      ->UseManualTime()
      ->Iterations(7);
}

}  // namespace korvante::bench
