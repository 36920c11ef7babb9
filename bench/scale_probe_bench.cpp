// What choosing the desktop scale costs at start-up on an X11 display: a process that
// probes the screen (a short-lived connection of its own) and then opens the display,
// against one that only opens the display, as every start does. Each iteration is a
// fresh process, since the toolkit is made for one application object per process; the
// two run interleaved. Run it on the display to measure, e.g. under Xvfb:
// `DISPLAY=:5 build/bench/scale_probe_bench --benchmark_enable_random_interleaving=true
// --benchmark_repetitions=10`. Elsewhere (Wayland, offscreen) the probe is skipped.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QApplication>
#include <cstdlib>
#include <cstring>

#include "app/main_frame.h"
#include "platform/screen_scale.h"

extern char** environ;

namespace {

const char* g_self = nullptr;

void RunChild(const char* mode, benchmark::State& state) {
  char* const arguments[] = {const_cast<char*>(g_self), const_cast<char*>(mode), nullptr};
  pid_t child = 0;
  int status = 0;
  if (posix_spawn(&child, g_self, nullptr, nullptr, arguments, environ) != 0 ||
      waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    state.SkipWithError("the child process failed");
}

void BM_ProbeThenOpenDisplay(benchmark::State& state) {
  for (auto _ : state) RunChild("--probe", state);
}
BENCHMARK(BM_ProbeThenOpenDisplay)->Unit(benchmark::kMillisecond);

void BM_OpenDisplay(benchmark::State& state) {
  for (auto _ : state) RunChild("--open", state);
}
BENCHMARK(BM_OpenDisplay)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::strcmp(argv[1], "--probe") == 0 || std::strcmp(argv[1], "--open") == 0)) {
    int childArgc = 1;
    if (std::strcmp(argv[1], "--probe") == 0)
      quorlith::ChooseDesktopScale(childArgc, argv, quorlith::CMainFrame::kFixedSize);
    const QApplication application(childArgc, argv);
    return 0;
  }
  g_self = argv[0];
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
