// Reads lines "longitude latitude zone year month day" and prints for each the decimal
// sunrise and sunset of the sun engine, "-" for an event that does not occur. Used by
// sun_accuracy.py to compare the engine with a reference ephemeris.
#include <QString>
#include <QStringList>
#include <cstdio>
#include <iostream>
#include <string>

#include "astro/sun_engine.h"
#include "platform/clock.h"
#include "platform/numbers.h"

int main() {
  using namespace quorlith;
  std::string line;
  int lineNumber = 0;
  while (std::getline(std::cin, line)) {
    ++lineNumber;
    const QStringList fields = QString::fromUtf8(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (fields.isEmpty()) continue;
    double numbers[6];
    bool ok = fields.size() == 6;
    for (int i = 0; ok && i < 6; ++i) {
      const auto v = LeadingDouble(fields[i]);
      ok = v.has_value();
      if (ok) numbers[i] = *v;
    }
    SystemTime date;
    if (ok) {
      date.wYear = static_cast<uint16_t>(numbers[3]);
      date.wMonth = static_cast<uint16_t>(numbers[4]);
      date.wDay = static_cast<uint16_t>(numbers[5]);
    }
    if (!ok || date.wMonth < 1 || date.wMonth > 12 || date.wDay < 1 || date.wDay > 31) {
      std::fprintf(stderr, "line %d: expected \"longitude latitude zone year month day\"\n",
                   lineNumber);
      std::printf("error\n");
      continue;
    }
    const SunEvents e = ComputeSunEvents(numbers[0], numbers[1], numbers[2], date, 0.0, 0.0);
    if (e.sunriseState != SunEventState::Occurs) {
      std::printf("- -\n");
    } else {
      std::fputs(CFormat("%.6f %.6f\n", e.sunriseTime, e.sunsetTime).toUtf8().constData(), stdout);
    }
    std::fflush(stdout);
  }
  return 0;
}
