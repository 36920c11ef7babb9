// Reads one request per line from standard input and answers each on one line, for
// checking the moon engine against an outside ephemeris:
//   age JD      -> the moon's age in days at Julian Day JD
//   start JD    -> Julian Day of the new moon opening the lunation that holds JD
//   report Y M D h m s -> age days, hours, minutes, phase index and lunation

#include <QString>
#include <QStringList>
#include <cstdio>
#include <optional>

#include "astro/moon_engine.h"
#include "platform/numbers.h"

namespace {

using namespace quorlith;
using namespace Qt::StringLiterals;

std::optional<QString> Answer(const QStringList& words) {
  if (words.size() == 2 && (words[0] == u"age" || words[0] == u"start")) {
    const std::optional<double> jd = LeadingDouble(words[1]);
    if (!jd) return std::nullopt;
    const double value =
        words[0] == u"age" ? ComputeMoonState(*jd).ageDays : FindLunationStart(*jd);
    return CFormat("%.17g", value);
  }
  if (words.size() == 7 && words[0] == u"report") {
    int f[6];
    for (int i = 0; i < 6; ++i) {
      const std::optional<long> v = LeadingLong(words[i + 1]);
      if (!v) return std::nullopt;
      f[i] = static_cast<int>(*v);
    }
    const MoonReport r = BuildMoonReport(f[0], f[1], f[2], f[3], f[4], f[5]);
    return CFormat("%d %d %d %d %d", r.ageDays, r.ageHours, r.ageMinutes, r.phaseIndex, r.lunation);
  }
  return std::nullopt;
}

}  // namespace

int main() {
  char line[256];
  while (std::fgets(line, sizeof line, stdin)) {
    const QString text = QString::fromUtf8(line).trimmed();
    if (text.isEmpty()) continue;
    const std::optional<QString> answer = Answer(text.split(u' ', Qt::SkipEmptyParts));
    const QString out = answer ? *answer : u"error: cannot read request: "_s + text;
    std::fputs(out.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
  }
  return 0;
}
