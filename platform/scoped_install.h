#pragma once
// Installs one of the process-wide services (the device clock, the clock that drives
// the timers, the store, the message presenter) for the life of a scope, and puts back
// whatever was installed before. Tests and the driver install through these, so an
// early return or a failed assertion cannot leave a pointer to a dead object behind.

#include "platform/clock.h"
#include "platform/clock_timer.h"
#include "platform/message.h"
#include "platform/registry.h"

namespace quorlith {

template <typename Service, Service* (*Current)(), void (*Install)(Service*)>
class ScopedInstall {
 public:
  // The service is not owned and must outlive the scope; nullptr installs none.
  explicit ScopedInstall(Service* service) : previous_(Current()) { Install(service); }
  ~ScopedInstall() { Install(previous_); }
  ScopedInstall(const ScopedInstall&) = delete;
  ScopedInstall& operator=(const ScopedInstall&) = delete;

 private:
  Service* previous_;
};

using ScopedClock = ScopedInstall<DeviceClock, &InstalledClock, &SetActiveClock>;
using ScopedTimerClock = ScopedInstall<FixedClock, &TimerClock, &SetTimerClock>;
using ScopedRegistry = ScopedInstall<Registry, &ActiveRegistry, &SetActiveRegistry>;
using ScopedMessagePresenter =
    ScopedInstall<MessagePresenter, &CurrentMessagePresenter, &SetMessagePresenter>;

}  // namespace quorlith
