#pragma once
// What the preview benchmarks share: per-iteration timing with a median, and the screen.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <string>
#include <vector>

namespace korvante::bench {

// The offscreen platform's one screen; the window is maximised on it.
constexpr int kScreenW = 1920, kScreenH = 1080;

// Times each iteration on its own so that the median, not only the mean, can be reported; the
// thread's processor time beside the wall time shows what a busy machine adds.
class IterationTimes {
 public:
  void Start() {
    start_ = std::chrono::steady_clock::now();
    cpuStart_ = CpuMs();
  }
  void Stop() {
    const auto end = std::chrono::steady_clock::now();
    ms_.push_back(std::chrono::duration<double, std::milli>(end - start_).count());
    cpuMs_.push_back(CpuMs() - cpuStart_);
  }
  void Add(double ms) { ms_.push_back(ms); }
  // Sets the counters "median_ms" (wall) and "cpu_median_ms" and returns the wall median.
  double Report(benchmark::State& state) const;

 private:
  static double CpuMs();
  std::chrono::steady_clock::time_point start_;
  double cpuStart_ = 0;
  std::vector<double> ms_, cpuMs_;
};

// Registers the benchmarks of each file (called from main in this order).
void RegisterCycleBenchmarks();
void RegisterWindowBenchmarks();

// Runs count warm design cycles of a preview, for a profiler.
int ProfileCycles(int width, int height, bool zoom4, int count);

// Runs the start-up in this process and writes "<ms> <resident kB>" to stdout.
int StartUpChild(int argc, char** argv);

}  // namespace korvante::bench
