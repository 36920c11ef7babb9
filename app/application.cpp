#include "app/application.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "app/bootstrap.h"
#include "app/main_frame.h"
#include "display/colors.h"
#include "platform/message.h"
#include "platform/message_box.h"
#include "platform/paint.h"
#include "res/image_resources.h"

namespace quorlith {
namespace {

// Logical height the main window should take at most: the rest stays for the desktop.
constexpr double kScreenShare = 0.8;
constexpr int kWindowHeight = 320;  // the handheld's screen
constexpr int kMaxScale = 8;

bool IsHeadlessPlatform(int argc, char** argv) {
  QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  for (int i = 1; i + 1 < argc; ++i)
    if (qstrcmp(argv[i], "-platform") == 0) platform = argv[i + 1];
  return platform.startsWith("offscreen") || platform.startsWith("minimal");
}

}  // namespace

COrvanetravelApp::COrvanetravelApp() = default;
COrvanetravelApp::~COrvanetravelApp() {
  frame_.reset();
  if (registry_ && ActiveRegistry() == registry_.get()) SetActiveRegistry(nullptr);
}

bool COrvanetravelApp::InitInstance() {
  registry_ = OpenStoreAtStartup(packagedSeeds_);
  if (!registry_) return false;
  SetActiveRegistry(registry_.get());
  StartupReport report;
  const bool seeded = RunStoreStartup(&report);
  EndStartupWaits(*registry_);
  if (!seeded) return false;
  LoadDisplayColors();
  if (!CreateMainWindow()) return false;
  // Told once the window is there, from the event loop, so that the box has its owner.
  if (!report.isEmpty()) {
    CMainFrame* frame = frame_.get();
    const QString text = StartupReportText(report);
    QTimer::singleShot(0, frame, [frame, text] { ShowMessage(frame, text); });
  }
  return true;
}

bool COrvanetravelApp::CreateMainWindow() {
  if (!document_.OnNewDocument()) return false;
  frame_ = std::make_unique<CMainFrame>(&document_);
  frame_->show();
  frame_->repaint();
  return true;
}

void ChooseDesktopScale(int argc, char** argv) {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR") || IsHeadlessPlatform(argc, argv)) return;
  int scale = 1;
  {
    // A short-lived application only to measure the screen; the real one follows.
    QGuiApplication probe(argc, argv);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      const int height = screen->availableGeometry().height();
      scale = std::clamp(int(height * kScreenShare / kWindowHeight), 1, kMaxScale);
    }
  }
  if (scale > 1) qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
}

void InstallUserInterface(QApplication& application) {
  static MessageBoxPresenter presenter;
  LoadImageResources();
  application.setFont(SystemFont());
  SetMessagePresenter(&presenter);
}

}  // namespace quorlith
