#include "app/application.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <algorithm>

#include "app/after_first_frame.h"
#include "app/bootstrap.h"
#include "app/main_frame.h"
#include "app/orvanetravel_view.h"
#include "app/zone_refresh.h"
#include "display/colors.h"
#include "platform/clock.h"
#include "platform/font_configuration.h"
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
  // The derivation reads only its own copy and the zone source; it is let finish.
  if (zoneThread_) zoneThread_->wait();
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

void COrvanetravelApp::StartZoneRefresh() {
  const SystemTime today = ActiveClock().LocalTime();
  std::optional<ZoneRefresh> refresh =
      PrepareZoneRefresh(*zoneSource_, QDate(today.wYear, today.wMonth, today.wDay), zoneIds_);
  if (!refresh) {
    zoneRefreshPending_ = false;
    return;
  }
  struct Job {
    ZoneRefresh refresh;
    ZoneUpdatePlan plan;
  };
  auto job = std::make_shared<Job>(Job{std::move(*refresh), {}});
  const ZoneSource* source = zoneSource_;
  zoneThread_.reset(
      QThread::create([job, source] { job->plan = PlanZoneRefresh(job->refresh, *source); }));
  // Back on the window's thread, which alone writes the store.
  CMainFrame* frame = frame_.get();
  QObject::connect(zoneThread_.get(), &QThread::finished, frame, [this, frame, job] {
    const QString text = FinishZoneRefresh(job->refresh, job->plan);
    zoneRefreshPending_ = false;
    frame->View()->update();
    if (!text.isEmpty()) ShowMessage(frame, text);
  });
  zoneThread_->start(QThread::LowPriority);
}

bool COrvanetravelApp::CreateMainWindow() {
  if (!document_.OnNewDocument()) return false;
  frame_ = std::make_unique<CMainFrame>(&document_);
  if (zoneSource_) {
    zoneRefreshPending_ = true;
    AfterFirstFrame(*frame_, [this] { StartZoneRefresh(); });
  }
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
  // The main window's own pictures, while the store opens.
  ReadBitmapsAhead({kToolbarBitmap, kWorldMapBitmap});
  QGuiApplication::setDesktopFileName(QStringLiteral("quorlith"));
  SetMessagePresenter(&presenter);
  InstallPaintedAccessibility();
  AwaitFontConfiguration();  // before any text is measured
}

}  // namespace quorlith
