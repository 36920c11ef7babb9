// The leading-number readers against the C library they stand in for, on any text, and
// the range-safe conversions and the checks of stored values on what they read.

#include <locale.h>
#include <QByteArray>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz_support.h"
#include "platform/numbers.h"
#include "store/record_values.h"

using namespace quorlith;

namespace {

locale_t CLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
  return c;
}

bool SameDouble(double a, double b) {
  return (std::isnan(a) && std::isnan(b)) || a == b;
}

// strtod also reads hex, "inf" and "nan", which the readers must not; for every other
// text the two agree exactly.
bool StrtodReadsMore(const QByteArray& ascii) {
  qsizetype i = 0;
  while (i < ascii.size() && (ascii[i] == ' ' || (ascii[i] >= '\t' && ascii[i] <= '\r'))) ++i;
  if (i < ascii.size() && (ascii[i] == '+' || ascii[i] == '-')) ++i;
  const QByteArray rest = ascii.mid(i, 2).toLower();
  return rest.startsWith("0x") || rest.startsWith("in") || rest.startsWith("na");
}

void CheckAgainstTheCLibrary(const QString& text) {
  const std::optional<double> d = LeadingDouble(text);
  const std::optional<float> f = LeadingFloat(text);
  const std::optional<long> l = LeadingLong(text);
  fuzz::Require(d.has_value() == f.has_value(), "double and float read alike");
  if (l) fuzz::Require(d.has_value(), "an integer is a number");

  // Only text that is all ASCII and NUL-free means the same to the C library.
  bool ascii = true;
  for (const QChar c : text) ascii = ascii && c.unicode() > 0 && c.unicode() < 0x80;
  if (!ascii) return;
  const QByteArray bytes = text.toLatin1();
  char* end = nullptr;
  const double cd = strtod_l(bytes.constData(), &end, CLocale());
  const bool cFound = end != bytes.constData();
  if (!StrtodReadsMore(bytes)) {
    fuzz::Require(cFound == d.has_value(), "a number where strtod finds one");
    if (d) fuzz::Require(SameDouble(*d, cd), "strtod's value");
    const float cf = strtof_l(bytes.constData(), nullptr, CLocale());
    if (f) fuzz::Require((std::isnan(*f) && std::isnan(cf)) || *f == cf, "strtof's value");
  } else {
    fuzz::Require(!d || std::isfinite(*d), "no inf or nan read from their names");
  }
  end = nullptr;
  const long cl = strtol_l(bytes.constData(), &end, 10, CLocale());
  if (end != bytes.constData()) fuzz::Require(l && *l == cl, "strtol's value");
}

void CheckConversions(const QString& text) {
  const double value = TextToDouble(text);
  const int truncated = TruncToInt(value);
  if (std::isfinite(value) && value > -2147483649.0 && value < 2147483648.0)
    fuzz::Require(truncated == static_cast<int>(value), "the cast where it is defined");
  (void)CFormat("%.1f", value);
  if (const std::optional<double> bias = BiasFromText(text))
    fuzz::Require(std::isfinite(*bias) && std::fabs(*bias) <= kMaxBiasMinutes, "a bias");
  if (const std::optional<int> lon = LongitudeFromText(text))
    fuzz::Require(*lon >= -kMaxLongitudeHundredths && *lon <= kMaxLongitudeHundredths,
                  "a longitude");
  if (const std::optional<float> rate = RateFromText(text))
    fuzz::Require(std::isfinite(*rate) && *rate >= 0, "a rate");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (const QString& text :
       {fuzz::AsLatin1(data, size), fuzz::AsUtf8(data, size), fuzz::AsUtf16(data, size)}) {
    CheckAgainstTheCLibrary(text);
    CheckConversions(text);
  }
  return 0;
}
