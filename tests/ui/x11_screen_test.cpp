// The desktop scale's screen reading against the toolkit's own, on an X server of the
// test's own (Xvfb) whose root window carries what desktops publish: a work area, X
// resources with a DPI, per-monitor work areas.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <string>
#include <vector>

#include "platform/screen_scale.h"
#include "platform/x11_screen.h"

extern char** environ;

namespace quorlith {
namespace {

constexpr char kXvfb[] = "/usr/bin/Xvfb";

struct RootCase {
  const char* what;
  QByteArray resources;            // RESOURCE_MANAGER, none if empty
  std::vector<uint32_t> workArea;  // _NET_WORKAREA, none if empty
  bool perMonitorAreas;            // _GTK_WORKAREAS_D0
  std::optional<QSize> available;  // what the server reading gives
};

// One server is started for the suite and shared by all cases, so each case has to overwrite or
// delete what the case before it left on the root window. Setup, teardown and each test go by
// server_, which stays 0 when Xvfb is not installed.
class X11ScreenTest : public testing::TestWithParam<RootCase> {
 protected:
  static void SetUpTestSuite() {
    if (!QFileInfo::exists(QString::fromLatin1(kXvfb))) return;
    // The start depends on the process id, so test runs side by side tend to begin at different
    // numbers: id 1234 gives 234. Numbers whose socket exists are passed over.
    int number = 200 + int(getpid() % 50);
    while (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))) ++number;
    display_ = ":" + std::to_string(number);
    // -noreset keeps the server from starting afresh when its last client leaves; otherwise the
    // properties would be lost once SetRoot disconnects.
    std::vector<std::string> args{kXvfb,          display_,    "-screen", "0",
                                  "1920x1080x24", "-nolisten", "tcp",     "-noreset"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&server_, kXvfb, nullptr, nullptr, argv.data(), environ) != 0) return;
    // The socket file shows that the server is up; the wait ends after 500 tries of 10 ms, about 5
    // seconds.
    for (int i = 0; i < 500 && !QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number));
         ++i)
      usleep(10000);
    // With rounding, 144 dpi over 96 is 1.5 and becomes 2, while 120 over 96 is 1.25 and becomes
    // 1.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
  }

  static void TearDownTestSuite() {
    // kill with 0 would signal the test's own process group.
    if (server_ <= 0) return;
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }

  void SetUp() override {
    if (server_ <= 0) GTEST_SKIP() << "needs " << kXvfb;
  }

  // The root window's properties as a desktop would leave them.
  static void SetRoot(const RootCase& c) {
    xcb_connection_t* x = xcb_connect(display_.c_str(), nullptr);
    ASSERT_FALSE(xcb_connection_has_error(x));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const auto atom = [x](const char* name) {
      // The false lets the server create a name it does not know yet; the reply belongs to the
      // caller and is freed here.
      xcb_intern_atom_reply_t* r =
          xcb_intern_atom_reply(x, xcb_intern_atom(x, false, strlen(name), name), nullptr);
      const xcb_atom_t a = r->atom;
      free(r);
      return a;
    };
    const auto put = [&](xcb_atom_t name, xcb_atom_t type, int format, int length,
                         const void* data) {
      // Length counts items, not bytes, and an empty case value means delete, which clears the
      // last case's property.
      if (length > 0)
        xcb_change_property(x, XCB_PROP_MODE_REPLACE, root, name, type, format, length, data);
      else
        xcb_delete_property(x, root, name);
    };
    put(XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 8, c.resources.size(), c.resources.data());
    put(atom("_NET_WORKAREA"), XCB_ATOM_CARDINAL, 32, int(c.workArea.size()), c.workArea.data());
    const uint32_t area[] = {0, 0, 1920, 1000};
    put(atom("_GTK_WORKAREAS_D0"), XCB_ATOM_CARDINAL, 32, c.perMonitorAreas ? 4 : 0, area);
    // Requests wait in a buffer, and the server handles them in order, so a reply to this one
    // means the earlier ones are done.
    free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));  // all applied
    xcb_disconnect(x);
  }

  static std::string display_;
  static pid_t server_;
};

std::string X11ScreenTest::display_;
pid_t X11ScreenTest::server_ = 0;

TEST_P(X11ScreenTest, ReadsTheAvailableSizeTheToolkitGives) {
  const RootCase& c = GetParam();
  SetRoot(c);
  const std::optional<QSize> read = X11AvailableSize(display_.c_str());
  EXPECT_EQ(read, c.available);

  std::string program = "x11_screen_test";
  std::string platform = "-platform";
  std::string xcb = "xcb";
  std::string option = "-display";
  std::string display = display_;
  char* argv[] = {program.data(), platform.data(), xcb.data(), option.data(), display.data()};
  const QSize toolkit = ToolkitAvailableSize(5, argv);
  // Without a reading there is nothing to compare, so the toolkit only has to give some size.
  if (read)
    EXPECT_EQ(*read, toolkit);
  else
    EXPECT_FALSE(toolkit.isEmpty());
}

// The scale applies to the work area too: 1920x1040 at 192 dpi gives 960x520.
INSTANTIATE_TEST_SUITE_P(
    Desktops, X11ScreenTest,
    testing::Values(
        RootCase{"bare", {}, {}, false, QSize(1920, 1080)},
        RootCase{"below_a_panel", {}, {0, 32, 1920, 1048}, false, QSize(1920, 1048)},
        RootCase{"work_area_beyond_the_screen", {}, {0, 0, 2500, 2000}, false, QSize(1920, 1080)},
        RootCase{"dpi_192", "Xft.dpi:\t192\n", {}, false, QSize(960, 540)},
        RootCase{"dpi_144_rounds_up_to_2", "Xft.dpi:\t144\n", {}, false, QSize(960, 540)},
        RootCase{"dpi_120_stays_1", "Xft.dpi:\t120\n", {}, false, QSize(1920, 1080)},
        RootCase{"dpi_among_other_resources_below_a_panel",
                 "Xft.antialias:\t1\nXft.dpi:\t192\nXft.hinting:\t1\n",
                 {0, 0, 1920, 1040},
                 false,
                 QSize(960, 520)},
        // Read by no toolkit release this is built with: a later one would show here.
        RootCase{"per_monitor_work_areas", {}, {}, true, QSize(1920, 1080)}),
    [](const testing::TestParamInfo<RootCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace quorlith
