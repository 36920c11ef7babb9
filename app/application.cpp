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
#include "platform/painted_accessibility.h"
#include "platform/resources.h"
#include "res/image_resources.h"
#include "res/menu_resources.h"

namespace quorlith {
namespace {

constexpr int kWindowIconLargest = 64;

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

void PrepareDesktopScale() {
  // Qt's own factor for a high-density screen is whole as well, so the product is.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

void InstallUserInterface(QApplication& application) {
  static MessageBoxPresenter presenter;
  LoadImageResources();
  application.setFont(SystemFont());
  // Title bars show the program's icon, and task switchers find its desktop entry for a
  // larger one. The window system is sent every size at start-up, so only small ones.
  application.setWindowIcon(LoadIconResource(kAppIcon, kWindowIconLargest));
  QGuiApplication::setDesktopFileName(QStringLiteral("quorlith"));
  SetMessagePresenter(&presenter);
  InstallPaintedAccessibility();
}

}  // namespace quorlith
