// Any bytes as a file of the euro reference rates: read as the import reads it, a day
// with its rates or a refusal with a reason, and every rate it gives written as the
// store keeps it, in plain decimals that read back.

#include <QByteArray>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "store/euro_rates.h"
#include "store/rates_import.h"

using namespace quorlith;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QString why;
  const std::optional<EuroRates> rates =
      ParseEuroRates(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), &why);
  if (!rates) {
    fuzz::Require(!why.isEmpty(), "a refusal says why");
    return 0;
  }
  fuzz::Require(rates->date.isValid(), "a day");
  const double usd = rates->perEuro.value(QStringLiteral("USD"), 1.0);
  for (auto it = rates->perEuro.cbegin(); it != rates->perEuro.cend(); ++it) {
    fuzz::Require(it.key().size() == 3 && it.key() == it.key().toUpper(), "a currency code");
    fuzz::Require(std::isfinite(it.value()) && it.value() > 0, "a rate above 0");
    const double x = usd / it.value();
    if (!(x > 0) || !std::isfinite(x)) continue;
    const QString text = RateText(x);
    fuzz::Require(!text.contains(u'e') && !text.contains(u'n'), "plain decimals");
    const double back = text.toDouble();
    // Six significant digits; below a millionth the fraction's digits run out first.
    fuzz::Require(std::fabs(back - x) <= x * 5e-6 || x < 1e-6, "reads back");
  }
  return 0;
}
