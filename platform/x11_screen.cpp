/*
 * Works out the usable screen size with raw xcb calls, and answers with nullopt as soon as a
 * setting or a reply leaves doubt. Requests go out in one batch and their replies are collected
 * afterwards; the work area takes a second round trip, because its property can be named only once
 * its atom is known. The monitor rectangle is clipped to that work area, then divided by the
 * factor read from the X resources. Replies free themselves, and the connection closes on each way
 * out.
 */
#include "platform/x11_screen.h"

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QRect>
#include <algorithm>
#include <cstdlib>
#include <memory>

namespace quorlith {
namespace {

// The toolkit's settings that change what it makes of a screen; with any of them set,
// only the toolkit itself can say.
constexpr const char* kToolkitScreenSettings[] = {"QT_ENABLE_HIGHDPI_SCALING",
                                                  "QT_SCREEN_SCALE_FACTORS",
                                                  "QT_SCALE_FACTOR_ROUNDING_POLICY",
                                                  "QT_FONT_DPI",
                                                  "QT_USE_PHYSICAL_DPI",
                                                  "QT_DPI_ADJUSTMENT_POLICY",
                                                  "QT_XCB_NO_XRANDR",
                                                  "QT_RELY_ON_NET_WORKAREA_ATOM"};

// xcb hands out replies allocated with malloc, so they are released with free, not delete.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> Own(T* reply) {
  return Reply<T>(reply, &std::free);
}

// Runs for a failed connection too: xcb_connect returns an object even then, and it has to be
// disconnected.
struct Disconnect {
  void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
};

xcb_screen_t* ScreenNumber(xcb_connection_t* c, int number) {
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
  for (int i = 0; it.rem > 0; xcb_screen_next(&it), ++i)
    if (i == number) return it.data;
  return nullptr;
}

// Only sends the request; the caller collects the reply. The length counts 32-bit units, so 1 <<
// 20 allows 4 MiB.
xcb_get_property_cookie_t AskProperty(xcb_connection_t* c, xcb_window_t root, xcb_atom_t name,
                                      xcb_atom_t type) {
  // Long enough for any resource database a desktop sets.
  return xcb_get_property(c, false, root, name, type, 0, 1 << 20);
}

// A failed request and a name the server does not know both come out as XCB_ATOM_NONE.
xcb_atom_t AtomOf(xcb_connection_t* c, xcb_intern_atom_cookie_t cookie) {
  const auto reply = Own(xcb_intern_atom_reply(c, cookie, nullptr));
  return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The toolkit's own factor for a screen with these X resources (the root window's
// RESOURCE_MANAGER): Xft.dpi over 96, rounded to a whole number, at least 1.
int ToolkitFactorFromResources(QByteArrayView resources) {
  int dpi = 0;
  for (const QByteArray& line : resources.toByteArray().split('\n')) {
    if (!line.startsWith("Xft.dpi:\t")) continue;
    bool ok = false;
    // The prefix with its tab is 9 characters long. A value that is no whole number is skipped,
    // and the last valid line wins.
    const int value = line.mid(9).toInt(&ok);
    if (ok) dpi = value;
  }
  if (dpi <= 0) return 1;
  // Adding 48 rounds to the nearest factor: 143 dpi gives 191 / 96 = 1, 144 dpi gives 192 / 96 =
  // 2.
  return std::max(1, (dpi + 48) / 96);
}

}  // namespace

std::optional<QSize> X11AvailableSize(const char* displayName) {
  for (const char* setting : kToolkitScreenSettings)
    if (std::getenv(setting)) return std::nullopt;
  int screenNumber = 0;
  const std::unique_ptr<xcb_connection_t, Disconnect> connection(
      xcb_connect(displayName, &screenNumber));
  xcb_connection_t* const c = connection.get();
  // Has to come before ScreenNumber, which reads the setup data that a failed connection lacks.
  if (xcb_connection_has_error(c)) return std::nullopt;
  const xcb_screen_t* const screen = ScreenNumber(c, screenNumber);
  // This reply belongs to the connection's cache and must not be freed, hence no Own.
  const xcb_query_extension_reply_t* const randr = xcb_get_extension_data(c, &xcb_randr_id);
  if (!screen || !randr || !randr->present) return std::nullopt;
  const xcb_window_t root = screen->root;

  // Asked all at once, so the server is waited for only a few times.
  const xcb_randr_query_version_cookie_t version = xcb_randr_query_version(c, 1, 5);
  const xcb_intern_atom_cookie_t workAreaName = xcb_intern_atom(c, true, 13, "_NET_WORKAREA");
  const xcb_get_property_cookie_t resourcesAsked =
      AskProperty(c, root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING);
  const xcb_randr_get_monitors_cookie_t monitorsAsked = xcb_randr_get_monitors(c, root, true);

  const auto versionReply = Own(xcb_randr_query_version_reply(c, version, nullptr));
  if (!versionReply || versionReply->major_version < 1 ||
      (versionReply->major_version == 1 && versionReply->minor_version < 5))
    return std::nullopt;
  const auto monitors = Own(xcb_randr_get_monitors_reply(c, monitorsAsked, nullptr));
  if (!monitors || monitors->nMonitors != 1) return std::nullopt;
  const xcb_randr_monitor_info_t* const monitor =
      xcb_randr_get_monitors_monitors_iterator(monitors.get()).data;

  QRect available(monitor->x, monitor->y, monitor->width, monitor->height);
  if (const xcb_atom_t workArea = AtomOf(c, workAreaName); workArea != XCB_ATOM_NONE) {
    const auto area =
        Own(xcb_get_property_reply(c, AskProperty(c, root, workArea, XCB_ATOM_CARDINAL), nullptr));
    // value_len counts 32-bit items here. The first four are x, y, width and height of the first
    // desktop's work area.
    if (area && area->type == XCB_ATOM_CARDINAL && area->format == 32 && area->value_len >= 4) {
      const auto* value = static_cast<const uint32_t*>(xcb_get_property_value(area.get()));
      available &= QRect(int(value[0]), int(value[1]), int(value[2]), int(value[3]));
    }
  }
  const auto resources = Own(xcb_get_property_reply(c, resourcesAsked, nullptr));
  QByteArrayView text;
  // text points into the reply, which must stay alive until the factor is computed. Without a
  // usable reply text stays empty and the factor is 1.
  if (resources && resources->format == 8)
    text = QByteArrayView(static_cast<const char*>(xcb_get_property_value(resources.get())),
                          xcb_get_property_value_length(resources.get()));
  // A double, so that the divisions below keep their fraction for qRound: 1053 / 2 gives 526.5,
  // then 527.
  const double factor = ToolkitFactorFromResources(text);
  return QSize(qRound(available.width() / factor), qRound(available.height() / factor));
}

}  // namespace quorlith
