// What a user feels at start: from the program's exec to its main window's first painted
// frame, on an X server (Xvfb), against a minimal Qt program that shows one window of the
// same size at the desktop scale ours chose, so that both paint the same pixels. The two are
// started in turns, each a process of its own on a store that is already there (a later start), and
// the medians and their ratio printed:
//   first_frame ours_ms floor_ms ratio
// Run: build-release/bench/first_frame_bench [runs]   (needs /usr/bin/Xvfb)

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/after_first_frame.h"
#include "app/application.h"
#include "app/bootstrap.h"
#include "app/display_check.h"
#include "app/main_frame.h"
#include "bench/bench_homes.h"
#include "platform/font_configuration.h"
#include "platform/home.h"
#include "platform/registry.h"

extern char** environ;

namespace {

constexpr char kRole[] = "QUORLITH_FIRST_FRAME_ROLE";  // "ours", "floor" or "floor_text"
constexpr char kSize[] = "QUORLITH_FIRST_FRAME_SIZE";  // "WxH" of the floor's window

double NowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The child's side: prints the moment of its first frame and the window's size, then ends.
int RunChild(const std::string& role, int argc, char** argv) {
  const auto report = [](QWidget& window) {
    quorlith::AfterFirstFrame(window, [&window] {
      std::printf("%.3f %d %d %d\n", NowMs(), window.width(), window.height(),
                  qRound(window.devicePixelRatioF()));
      std::fflush(stdout);
      QCoreApplication::exit(0);
    });
  };
  if (role == "floor" || role == "floor_text") {
    QApplication application(argc, argv);
    int width = 0;
    int height = 0;
    std::sscanf(std::getenv(kSize), "%dx%d", &width, &height);
    QWidget window;
    window.resize(width, height);
    if (role == "floor_text") new QLabel(QStringLiteral("Seattle, WA  122.33 West"), &window);
    window.show();
    report(window);
    return application.exec();
  }
  quorlith::StartStoreCheckAhead();
  quorlith::StartReadingFontConfiguration();
  quorlith::PrepareDesktopScale();
  // As the program opens it: the desktop scale chosen from the screen first.
  const std::unique_ptr<QApplication> application =
      quorlith::OpenDisplay(argc, argv, quorlith::CMainFrame::kFixedSize);
  QCoreApplication::setApplicationName(QStringLiteral("Quorlith"));
  quorlith::InstallUserInterface(*application);
  quorlith::COrvanetravelApp app;
  if (!app.InitInstance()) return 1;
  report(*app.MainFrame());
  return application->exec();
}

struct Sample {
  double ms = -1;
  int width = 0;
  int height = 0;
  int scale = 1;
};

// scale: the desktop scale the floor's window is shown at, the one ours chose, so that
// both paint the same device pixels.
Sample Start(const std::string& role, const std::string& display, const std::string& home,
             const std::string& size, int scale = 1) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "DISPLAY=", 8) != 0 && std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0)
      env.emplace_back(*e);
  env.push_back("DISPLAY=" + display);
  env.push_back("QT_QPA_PLATFORM=xcb");
  env.push_back(std::string(kRole) + '=' + role);
  env.push_back(std::string(kSize) + '=' + size);
  if (role != "ours" && scale > 1) env.push_back("QT_SCALE_FACTOR=" + std::to_string(scale));
  env.push_back("QUORLITH_HOME=" + home);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  int out[2];
  if (pipe(out) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  char self[] = "/proc/self/exe";
  char* argv[] = {self, nullptr};
  pid_t pid = 0;
  const double started = NowMs();
  const int spawned = posix_spawn(&pid, self, &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  Sample sample;
  if (spawned == 0) {
    char line[128] = {};
    const ssize_t n = read(out[0], line, sizeof line - 1);
    double at = 0;
    if (n > 0 &&
        std::sscanf(line, "%lf %d %d %d", &at, &sample.width, &sample.height, &sample.scale) == 4)
      sample.ms = at - started;
    int status = 0;
    waitpid(pid, &status, 0);
  }
  close(out[0]);
  return sample;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (const char* role = std::getenv(kRole)) return RunChild(role, argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;

  // A display of our own, never one a test expects to be absent.
  int number = 140 + int(getpid() % 50);
  while (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))) ++number;
  const std::string display = ":" + std::to_string(number);
  char xvfb[] = "/usr/bin/Xvfb";
  std::string displayArg = display;
  char screen[] = "-screen";
  char zero[] = "0";
  char geometry[] = "1280x1024x24";
  char nolisten[] = "-nolisten";
  char tcp[] = "tcp";
  // Without other clients, a server resets when the desktop scale's screen probe closes
  // its connection, and may refuse the program's own meanwhile.
  char noreset[] = "-noreset";
  char* xargv[] = {xvfb, displayArg.data(), screen, zero, geometry, nolisten,
                   tcp,  noreset,           nullptr};
  pid_t server = 0;
  if (posix_spawn(&server, xvfb, nullptr, nullptr, xargv, environ) != 0) {
    std::fprintf(stderr, "first_frame_bench: cannot start Xvfb\n");
    return 1;
  }
  for (int i = 0; i < 500 && !QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number));
       ++i)
    usleep(10000);

  // A later start: the store made once from the shipped seed files.
  QTemporaryDir home;
  {
    QCoreApplication core(argc, argv);
    quorlith::bench::PutShippedSeedFiles(home.path());
    std::unique_ptr<quorlith::Registry> registry = quorlith::bench::UseHome(home.path());
    quorlith::RunStoreStartup();
    quorlith::SetActiveRegistry(nullptr);
  }
  const std::string homePath = home.path().toStdString();
  // The first start of each kind is not counted: it fills the disk cache.
  const Sample size = Start("ours", display, homePath, "");
  const std::string wxh = std::to_string(size.width) + "x" + std::to_string(size.height);
  Start("floor", display, homePath, wxh, size.scale);
  Start("floor_text", display, homePath, wxh, size.scale);
  std::vector<double> ours;
  std::vector<double> floor;
  std::vector<double> floorText;
  for (int run = 0; run < runs; ++run) {
    if (const Sample s = Start("ours", display, homePath, wxh); s.ms >= 0) ours.push_back(s.ms);
    if (const Sample s = Start("floor", display, homePath, wxh, size.scale); s.ms >= 0)
      floor.push_back(s.ms);
    if (const Sample s = Start("floor_text", display, homePath, wxh, size.scale); s.ms >= 0)
      floorText.push_back(s.ms);
  }
  kill(server, SIGTERM);
  waitpid(server, nullptr, 0);
  if (ours.empty() || floor.empty() || floorText.empty()) {
    std::fprintf(stderr, "first_frame_bench: no frame was painted\n");
    return 1;
  }
  const double o = Median(ours);
  const double f = Median(floor);
  const double t = Median(floorText);
  std::printf("first_frame %.2f %.2f %.2f (window %s at scale %d, %d runs each)\n", o, f, o / f,
              wxh.c_str(), size.scale, int(ours.size()));
  std::printf("first_frame_text %.2f %.2f %.2f (the same with one line of text)\n", o, t, o / t);
  return 0;
}
