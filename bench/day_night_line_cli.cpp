// Reads lines "YYYY-MM-DDTHH:MM:SS" (a UTC moment) and prints for each one line of the
// 60 points of World Time's day and night line: "x:crossing:y" per point, the crossing
// being the row the column's own samples found (0 for none) and y the point as drawn.
// Used by terminator_check.py to hold the line against an independent ephemeris.
#include <QDateTime>
#include <QString>
#include <cstdio>
#include <iostream>
#include <string>

#include "platform/clock.h"
#include "tools/day_night_line.h"

int main() {
  using namespace quorlith;
  std::string line;
  int lineNumber = 0;
  while (std::getline(std::cin, line)) {
    ++lineNumber;
    const QString text = QString::fromUtf8(line).trimmed();
    if (text.isEmpty()) continue;
    const QDateTime moment = QDateTime::fromString(text, Qt::ISODate);
    SystemTime utc;
    if (!moment.isValid() ||
        !MakeSystemTime(moment.date().year(), moment.date().month(), moment.date().day(),
                        moment.time().hour(), moment.time().minute(), moment.time().second(),
                        &utc)) {
      std::fprintf(stderr, "line %d: expected a moment YYYY-MM-DDTHH:MM:SS\n", lineNumber);
      std::printf("error\n");
      continue;
    }
    const DayNightLine crossings = FindDayNightCrossings(utc);
    DayNightLine drawn = crossings;
    FillDayNightGaps(drawn);
    for (int i = 0; i < kDayNightPoints; ++i)
      std::printf("%s%d:%d:%d", i ? " " : "", drawn[i].x, crossings[i].y, drawn[i].y);
    std::printf("\n");
    std::fflush(stdout);
  }
  return 0;
}
