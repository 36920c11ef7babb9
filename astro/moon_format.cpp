/*
 * Turns the numbers of a MoonReport into display strings and finds a phase's picture by its name,
 * so a name reworded in MoonPhaseNames but not in the table here would get bitmap id 0.
 */
#include "astro/moon_format.h"

#include <QLatin1StringView>

namespace quorlith {

QString FormatMoonAge(int days, int hours, int minutes) {
  return QString::asprintf("%d Days %d Hr %d Mn", days, hours, minutes);
}

QString FormatMoonPhase(const MoonReport& report) {
  // A report that was never filled in has a null name and gives an empty string, which matches no
  // picture.
  return report.phaseName ? QString::fromLatin1(report.phaseName) : QString();
}

QString FormatIlluminatedPercent(double fraction) {
  return QString::asprintf("%.2f %%", fraction * 100);
}

QString FormatLunation(int lunation) {
  return QString::asprintf("%d", lunation);
}

QString FormatMoonDistance(double km) {
  return QString::asprintf("%.2f Km", km);
}

// The dialog takes the phase text back from index 1 to choose the picture, so the order matters
// beyond the layout.
std::array<QString, 5> FormatMoonValues(const MoonReport& report) {
  return {FormatMoonAge(report.ageDays, report.ageHours, report.ageMinutes),
          FormatMoonPhase(report), FormatIlluminatedPercent(report.illuminated),
          FormatLunation(report.lunation), FormatMoonDistance(report.distanceKm)};
}

int MoonPhaseBitmapId(QStringView phaseName) {
  struct Picture {
    const char* name;
    int bitmap;
  };
  // Both waning crescent buckets share one name, hence one picture.
  static const Picture kPictures[] = {
      {"New Moon", 186},
      {"Waxing Crescent Moon", 189},
      {"Moon in its first quarter", 183},
      {"Waxing Gibbous Moon", 190},
      {"Full Moon", 184},
      {"Waning Gibbous Moon", 188},
      {"Moon in its last quarter", 185},
      {"Waning Crescent Moon", 187},
  };
  for (const Picture& p : kPictures) {
    // The whole text must match, case included.
    if (phaseName == QLatin1StringView(p.name)) return p.bitmap;
  }
  return 0;
}

}  // namespace quorlith
