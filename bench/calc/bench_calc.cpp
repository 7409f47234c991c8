// One whole case (both passes) per task, and korvante-calc --batch throughput.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "core/calculation.h"
#include "core/input_capture.h"
#include "core/text_window.h"
#include "core/section_state.h"
#include "text/numtext.h"
#include "tools/calc_case.h"
#include "tools/calc_cli.h"

namespace korvante {
namespace {

void BothPasses(benchmark::State& state, Task task) {
  DecimalSeparator = ',';
  TextWindow window;
  window.SetChecked(task == Task::Design ? Control::RB_ObliczZbrojenie : Control::RB_ObliczNosnosc, true);
  window.SetText(Control::Moment_Msd, "250");
  window.SetText(Control::E_IloscPretow, "8");
  window.SetText(Control::L_PolePowierzchni, "25,13");
  Window = &window;
  ResetSectionState();
  Sheets[1] = {22.5f, 0};
  for (auto _ : state) {
    const SectionInputs in = ReadSectionInputs(window);
    const SectionResult simplified = CalculateSimplified(in);
    benchmark::DoNotOptimize(Shortfall(task, simplified, *in.code));
    const SectionResult general = CalculateGeneral(in, simplified);
    benchmark::DoNotOptimize(general.MrdY);
  }
  Window = nullptr;
}

void BM_DesignBothPasses(benchmark::State& state) { BothPasses(state, Task::Design); }
void BM_CapacityBothPasses(benchmark::State& state) { BothPasses(state, Task::Capacity); }
BENCHMARK(BM_DesignBothPasses);
BENCHMARK(BM_CapacityBothPasses);

// A whole korvante-calc case: parsing, start state, lookups, both passes and the JSON line.
void BM_RunCase(benchmark::State& state) {
  const CalcCase c = ParseCase({"Moment_Msd=150", "ComboBeton=B30"});
  for (auto _ : state) benchmark::DoNotOptimize(RunCase(c));
}
BENCHMARK(BM_RunCase);

// 100,000 generated cases of both tasks over a spread of moments, heights, widths and bars; with
// `checks`, under both codes with the shear and serviceability checks over a spread of their inputs.
std::string GeneratedCases(int count, bool checks = false) {
  static const char* const kBars[] = {"12", "16", "20", "25"};
  std::string text;
  for (int i = 0; i < count; ++i) {
    text += "Wysokosc=" + std::to_string(30 + i % 50) + " Szerokosc=" + std::to_string(20 + i % 20);
    text += std::string(" ComboSrednicaD=") + kBars[i % 4];
    if (i % 3 == 0)
      text += " zadanie=nosnosc E_IloscPretow=" + std::to_string(2 + i % 8);
    else
      text += " Moment_Msd=" + std::to_string(20 + i % 280);
    if (checks) {
      text += i % 2 ? " norma=PN-EN sgu=1" : " norma=PN-B";
      text += " scinanie=1 VEd=" + std::to_string(i % 400) + " ramiona=" + std::to_string(2 + i % 3);
      text += " MEk=" + std::to_string(10 + i % 200) + " MEqp=" + std::to_string(5 + i % 5);
    }
    text += '\n';
  }
  return text;
}

// Counts what korvante-calc writes and throws it away, as a pipe to another program would take it.
class CountingSink : public std::streambuf {
 public:
  size_t bytes = 0;

 protected:
  int overflow(int c) override {
    ++bytes;
    return c;
  }
  std::streamsize xsputn(const char*, std::streamsize n) override {
    bytes += static_cast<size_t>(n);
    return n;
  }
};

void Batch100k(benchmark::State& state, bool checks) {
  constexpr int kCases = 100000;
  const std::string input = GeneratedCases(kCases, checks);
  for (auto _ : state) {
    std::istringstream in(input);
    CountingSink sink;
    std::ostream out(&sink);
    std::ostringstream err;
    benchmark::DoNotOptimize(RunCalc({"--batch"}, in, out, err));
    benchmark::DoNotOptimize(sink.bytes);
  }
  state.SetItemsProcessed(state.iterations() * kCases);
}
void BM_Batch100k(benchmark::State& state) { Batch100k(state, false); }
void BM_Batch100kChecks(benchmark::State& state) { Batch100k(state, true); }
BENCHMARK(BM_Batch100k)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Batch100kChecks)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace korvante
