#pragma once
// The texts the Moon Phase dialog paints for a report, and the picture of each phase.

#include <QString>
#include <QStringView>
#include <array>

#include "astro/moon_engine.h"

namespace quorlith {

QString FormatMoonAge(int days, int hours, int minutes);  // "3 Days 23 Hr 58 Mn"
QString FormatMoonPhase(const MoonReport& report);
QString FormatIlluminatedPercent(double fraction);  // "36.09 %"
QString FormatLunation(int lunation);               // bare integer, may be negative
QString FormatMoonDistance(double km);              // "397160.14 Km"

// Age, phase, percentage, lunation and distance, top to bottom as the dialog shows them.
std::array<QString, 5> FormatMoonValues(const MoonReport& report);

// Bitmap resource id (183 to 190) of a phase name; 0 for a text that names no phase.
int MoonPhaseBitmapId(QStringView phaseName);

}  // namespace quorlith
