/*
 * Reads leading numbers and formats values independently of the user's locale. DecimalPrefix
 * decides what counts as a number and copies it to ASCII; the Leading functions then let the C
 * library convert that copy under CLocale. CFormat instead puts the calling thread in that locale
 * while it formats.
 */
#include "platform/numbers.h"

#include <locale.h>
#include <QByteArray>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace quorlith {
namespace {

bool IsBlank(QChar c) {
  // isspace() of the "C" locale.
  return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}
bool IsDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}

// Copies the longest prefix that forms a decimal floating-point number into
// ASCII, or returns an empty array when there is none.
QByteArray DecimalPrefix(QStringView text, bool allowFraction) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n && IsBlank(text[i])) ++i;
  QByteArray out;
  if (i < n && (text[i] == u'+' || text[i] == u'-')) out.append(char(text[i++].unicode()));
  bool digits = false;
  while (i < n && IsDigit(text[i])) {
    out.append(char(text[i++].unicode()));
    digits = true;
  }
  if (allowFraction && i < n && text[i] == u'.') {
    // j looks ahead while i stays on the point, so the point is taken only if a digit stands
    // before or after it: "5." and ".5" are numbers, "." is not.
    qsizetype j = i + 1;
    QByteArray frac(".");
    while (j < n && IsDigit(text[j])) {
      frac.append(char(text[j++].unicode()));
      digits = true;
    }
    if (digits) {
      out.append(frac);
      i = j;
    }
  }
  // A sign without digits, as in "-x", ends here.
  if (!digits) return {};
  // An exponent is kept only when it has a digit: "2e+" gives "2", while "1E5" gives "1e5".
  if (allowFraction && i < n && (text[i] == u'e' || text[i] == u'E')) {
    qsizetype j = i + 1;
    QByteArray exp("e");
    if (j < n && (text[j] == u'+' || text[j] == u'-')) exp.append(char(text[j++].unicode()));
    bool expDigits = false;
    while (j < n && IsDigit(text[j])) {
      exp.append(char(text[j++].unicode()));
      expDigits = true;
    }
    if (expDigits) out.append(exp);
  }
  return out;
}

locale_t CLocale() {
  // Created on first use and kept for the whole run, so callers must not free it.
  static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
  return c;
}

}  // namespace

std::optional<double> LeadingDouble(QStringView text) {
  const QByteArray number = DecimalPrefix(text, true);
  if (number.isEmpty()) return std::nullopt;
  return strtod_l(number.constData(), nullptr, CLocale());
}

std::optional<float> LeadingFloat(QStringView text) {
  const QByteArray number = DecimalPrefix(text, true);
  if (number.isEmpty()) return std::nullopt;
  return strtof_l(number.constData(), nullptr, CLocale());
}

std::optional<long> LeadingLong(QStringView text) {
  const QByteArray number = DecimalPrefix(text, false);
  if (number.isEmpty()) return std::nullopt;
  errno = 0;
  return strtol_l(number.constData(), nullptr, 10, CLocale());
}

int TruncToInt(double value) {
  if (std::isnan(value)) return 0;
  // Both ends are exact doubles; anything that truncates into the range is below the upper one.
  if (value <= double(INT_MIN)) return INT_MIN;
  // The bound is one above INT_MAX so that 2147483647.5 still reaches the cast and truncates to
  // 2147483647.
  if (value >= double(INT_MAX) + 1.0) return INT_MAX;
  return static_cast<int>(value);
}

QString CFormat(const char* format, ...) {
  // Affects only this thread. The single return at the end ensures that the previous locale is put
  // back whatever the length.
  const locale_t previous = uselocale(CLocale());
  char small[256];
  va_list args;
  va_start(args, format);
  va_list again;
  // The first vsnprintf uses up args, so a second pass needs a copy taken beforehand.
  va_copy(again, args);
  const int length = std::vsnprintf(small, sizeof small, format, args);
  va_end(args);
  QString result;
  if (length < 0) {
    result = QString();
  } else if (size_t(length) < sizeof small) {
    result = QString::fromUtf8(small, length);
  } else {
    // length leaves out the closing NUL: 255 characters fit in small, 256 need this buffer.
    QByteArray large(length + 1, Qt::Uninitialized);
    std::vsnprintf(large.data(), size_t(length) + 1, format, again);
    result = QString::fromUtf8(large.constData(), length);
  }
  va_end(again);
  uselocale(previous);
  return result;
}

}  // namespace quorlith
