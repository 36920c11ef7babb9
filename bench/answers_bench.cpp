// How long each command-line answer takes, as a user waits for it: the real program
// started on the shipped store and run to its end. The floor is the same program
// answering --version, which starts and ends without touching any store.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/bootstrap.h"
#include "app/home_values.h"
#include "bench/bench_homes.h"
#include "platform/registry.h"

// RunProgram hands this to posix_spawn as the child's environment, so a setenv made here
// beforehand reaches the program under test.
extern char** environ;

namespace {

// The shipped store, made once as a first start makes it.
QString ShippedHome() {
  // Static, so the folder outlasts the benchmarks that share it and is removed when the process
  // ends.
  static QTemporaryDir folder;
  // The initializer of a static runs once: the first caller pays for building the store, and later
  // calls only return the path.
  static const bool made = [] {
    quorlith::bench::PutShippedSeedFiles(folder.path());
    std::unique_ptr<quorlith::Registry> registry = quorlith::bench::UseHome(folder.path());
    const bool seeded = quorlith::RunStoreStartup();
    quorlith::EnsureCurrentCity();
    // Cleared while the object held by registry still exists, since that object is destroyed when
    // the lambda returns.
    quorlith::SetActiveRegistry(nullptr);
    return seeded;
  }();
  if (!made) std::abort();
  return folder.path();
}

// Times whole process lifetimes: the store, the environment and the arguments are prepared before
// the loop, and each iteration starts one child and waits for it. Without a home, the path names a
// "none" folder inside the shipped one.
void RunProgram(benchmark::State& state, const std::vector<std::string>& args, bool withHome) {
  const std::string home =
      withHome ? ShippedHome().toStdString() : ShippedHome().toStdString() + "/none";
  setenv("QUORLITH_HOME", home.c_str(), 1);
  std::vector<char*> argv;
  std::string program = QUORLITH_PROGRAM;
  argv.push_back(program.data());
  // posix_spawn wants writable char pointers, so args is copied; argv points into program and
  // copies, which must stay unchanged until the loop ends.
  std::vector<std::string> copies = args;
  for (std::string& arg : copies) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Only standard output is discarded; what the child writes to standard error still shows.
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  for (auto _ : state) {
    pid_t pid = 0;
    int status = 0;
    // The tests run left to right, so waitpid is reached only with a child that started. Death by
    // a signal and a nonzero exit code both count as failure.
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0 ||
        waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the program failed");
      // SkipWithError does not leave the loop by itself; break does, and still reaches the cleanup
      // below.
      break;
    }
  }
  posix_spawn_file_actions_destroy(&actions);
}

void BM_Version(benchmark::State& state) {
  RunProgram(state, {"--version"}, true);
}
void BM_Sun(benchmark::State& state) {
  RunProgram(state, {"sun", "Tromso", "--date", "2027-06-21", "--twilight", "civil"}, true);
}
void BM_SunWithoutHome(benchmark::State& state) {
  RunProgram(state, {"sun", "Tromso", "--date", "2027-06-21"}, false);
}
void BM_Moon(benchmark::State& state) {
  RunProgram(state, {"moon", "--date", "2027-01-02"}, true);
}
void BM_Time(benchmark::State& state) {
  RunProgram(state, {"time", "Tokyo", "Kathmandu"}, true);
}
void BM_Distance(benchmark::State& state) {
  RunProgram(state, {"distance", "Seattle", "London"}, true);
}
void BM_Convert(benchmark::State& state) {
  RunProgram(state, {"convert", "100", "EUR", "Japan"}, true);
}
void BM_Units(benchmark::State& state) {
  RunProgram(state, {"units", "1", "mile", "km"}, true);
}
void BM_Dial(benchmark::State& state) {
  RunProgram(state, {"dial", "Seattle", "London", "79460000"}, true);
}
void BM_Cities(benchmark::State& state) {
  RunProgram(state, {"cities"}, true);
}

}  // namespace

// Real time is needed because the work happens in a child process, which this process's own CPU
// time would not show.
BENCHMARK(BM_Version)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Sun)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SunWithoutHome)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Moon)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Time)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Distance)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Convert)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Units)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Dial)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Cities)->Unit(benchmark::kMillisecond)->UseRealTime();
