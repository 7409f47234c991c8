// The preview benchmarks: one Qt application on an offscreen full-HD screen for all of them; the
// start-up is measured in child processes of this same program.
#include <QApplication>
#include <QDir>
#include <QTemporaryFile>
#include <algorithm>
#include <cstring>

#include "bench/preview/bench_support.h"
#include "text/numtext.h"
#include "ui/Guard.h"
#include "ui/Startup.h"

namespace korvante::bench {

namespace {

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  const auto mid = values.begin() + values.size() / 2;
  std::nth_element(values.begin(), mid, values.end());
  return *mid;
}

}  // namespace

double IterationTimes::CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double IterationTimes::Report(benchmark::State& state) const {
  const double median = Median(ms_);
  state.counters["median_ms"] = median;
  if (!cpuMs_.empty()) state.counters["cpu_median_ms"] = Median(cpuMs_);
  return median;
}

}  // namespace korvante::bench

int main(int argc, char** argv) {
  using namespace korvante::bench;
  // A child inherits the screen of its parent through the environment.
  QTemporaryFile config(QDir::tempPath() + "/korvante-bench-screen-XXXXXX.json");
  if (qEnvironmentVariableIsEmpty("KORVANTE_BENCH_SCREEN")) {
    if (!config.open()) return 2;
    config.write(QStringLiteral(R"({"windowFrameMargins": false, "screens": [{"name": "ekran",
        "x": 0, "y": 0, "width": %1, "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96,
        "dpr": 1}]})").arg(kScreenW).arg(kScreenH).toUtf8());
    config.flush();
    qputenv("KORVANTE_BENCH_SCREEN", config.fileName().toLocal8Bit());
  }
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + qgetenv("KORVANTE_BENCH_SCREEN"));
  if (argc > 1 && std::strcmp(argv[1], "--startup-child") == 0) return StartUpChild(argc, argv);

  korvante::GuardedApplication app(argc, argv);
  korvante::PrepareApplication(app);
  korvante::DecimalSeparator = ',';  // the cases are written as under Polish settings
  korvante::SetMessageSink([](const std::string&) {});  // no modal box in a benchmark
  if (argc > 1 && std::strcmp(argv[1], "--profile") == 0) {
    const bool uhd = argc > 3 && std::strcmp(argv[3], "4k") == 0;
    return ProfileCycles(uhd ? 3840 : 1920, uhd ? 2160 : 1080,
                         argc > 2 && std::strcmp(argv[2], "zoom4") == 0, 10);
  }
  benchmark::Initialize(&argc, argv);
  RegisterCycleBenchmarks();
  RegisterWindowBenchmarks();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
