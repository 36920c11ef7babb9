#include "astro/twilight_methods.h"

#include <algorithm>
#include <cstdint>

#include "platform/find_row.h"
#include "platform/message.h"
#include "platform/numbers.h"
#include "store/settings_store.h"
#include "store/store_action.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

constexpr char16_t kCounterKey[] = u"MethodCounter";
constexpr char16_t kCountValue[] = u"NumMethods";
constexpr char16_t kRefused[] = u"Your method cannot be added!  ";

QString MethodKey(uint32_t number) {
  return QString::number(number);
}
QString DawnKey(uint32_t number) {
  return MethodKey(number) + u"\\Dawn"_s;
}
QString DuskKey(uint32_t number) {
  return MethodKey(number) + u"\\Dusk"_s;
}

// The counter is read with QueryNumber: ReadNumber cannot tell a failed read from a
// stored value.
std::optional<uint32_t> QueryCount() {
  return QueryNumber(kCounterKey, kCountValue);
}

// Each add that fails half-way leaves one row without a key at the end, and such rows
// are listed; a counter further beyond the last method key than this is corrupt.
constexpr uint32_t kMaxKeylessRows = 16;

// How many rows the stored count stands for: the count itself, unless it runs past the
// last method key by more than failed adds can explain (a damaged store, a hand edit
// of billions); then the rows end at the last key, so no loop runs on a number alone.
uint32_t MethodRows(uint32_t count) {
  int64_t last = -1;
  ForEachSubKeyUtf8(u"", {}, -1, [&](QByteArrayView utf8, std::span<const QByteArrayView>) {
    const QString name = QString::fromUtf8(utf8);
    bool ok = false;
    const uint32_t number = name.toUInt(&ok);
    if (ok && number < count && MethodKey(number) == name) last = std::max<int64_t>(last, number);
  });
  if (count <= uint64_t(last + 1) + kMaxKeylessRows) return count;
  return uint32_t(last + 1);
}

void Refuse(QObject* owner, const QString& why) {
  ShowAppMessage(owner, QString::fromUtf16(kRefused) + why);
}

// Reads a typed angle; tells the user and answers false when it cannot be used.
bool TakeAngle(QObject* owner, QStringView typed, const QString& which, QString& tenths) {
  switch (ParseAngleEntry(typed, tenths)) {
    case AngleEntry::Valid:
      return true;
    case AngleEntry::Empty:
      Refuse(owner, u"You must enter the "_s + which);
      return false;
    case AngleEntry::NotANumber:
      Refuse(owner, u"The "_s + which + u" must be a number"_s);
      return false;
    case AngleEntry::OutOfRange:
      Refuse(owner, u"The "_s + which + u" is out of range"_s);
      return false;
  }
  return false;
}

}  // namespace

const std::array<TwilightMethod, 3> kBuiltInTwilightMethods = {{
    {u"Astronomical Twilight", u"180"},
    {u"Civil Twilight", u"60"},
    {u"Nautical Twilight", u"120"},
}};

void SeedTwilightMethods() {
  for (uint32_t i = 0; i < kBuiltInTwilightMethods.size(); ++i) {
    const TwilightMethod& method = kBuiltInTwilightMethods[i];
    const QString key = MethodKey(i);
    if (CreateKey(key) == 2) return;
    if (WriteString(key, key, method.name) == 0) return;
    WriteString(DawnKey(i), u"DawnAngle", method.angle);
    WriteString(DuskKey(i), u"DuskAngle", method.angle);
  }
}

QString AngleText(QStringView tenths) {
  const float degrees = static_cast<float>(TextToLong(tenths) * 0.1);
  return CFormat("%.1f", static_cast<double>(degrees));
}

int FindMethodRow(const QStringList& methods, QStringView prefix) {
  return FindStringRow(methods, prefix);
}

TwilightChoices LoadTwilightChoices(QObject* owner) {
  TwilightChoices choices;
  {
    // The counter and the built-in methods it counts land together, or neither does.
    StoreAction action;
    const int counter = CreateKey(kCounterKey);
    if (counter == 2) {
      ShowAppMessage(owner, action.Refused() ? action.FailureText() : u"Error Creating Key"_s);
      return choices;
    }
    if (counter == 0) {
      WriteNumber(kCounterKey, kCountValue, uint32_t(kBuiltInTwilightMethods.size()));
      SeedTwilightMethods();
    }
    if (!action.Commit()) {
      ShowAppMessage(owner, action.FailureText());
      return choices;
    }
  }
  const std::optional<uint32_t> count = QueryCount();
  if (!count) {
    ShowAppMessage(owner, u"Error Reading Key"_s);
    return choices;
  }

  {
    const StoreSnapshot snapshot;
    const uint32_t rows = MethodRows(*count);
    for (uint32_t i = 0; i < rows; ++i) {
      const QString key = MethodKey(i);
      QString name;
      ReadString(key, key, name);
      choices.methods << name;
    }
  }

  QString active;
  ReadString(u"DDMethod", u"DDMethod", active);
  choices.selectedRow = FindMethodRow(choices.methods, active);

  QString dawn;
  QString dusk;
  ReadString(u"DawnAngle", u"DawnAngle", dawn);
  ReadString(u"DuskAngle", u"DuskAngle", dusk);
  choices.dawnText = AngleText(dawn);
  choices.duskText = AngleText(dusk);
  return choices;
}

QList<ListedTwilightMethod> ListTwilightMethods() {
  QList<ListedTwilightMethod> methods;
  const std::optional<uint32_t> count = KeyExists(kCounterKey) ? QueryCount() : std::nullopt;
  if (!count) {
    for (const TwilightMethod& method : kBuiltInTwilightMethods)
      methods.append({QString::fromUtf16(method.name), QString::fromUtf16(method.angle),
                      QString::fromUtf16(method.angle)});
    return methods;
  }
  const StoreSnapshot snapshot;
  const uint32_t rows = MethodRows(*count);
  for (uint32_t i = 0; i < rows; ++i) {
    ListedTwilightMethod method;
    const QString key = MethodKey(i);
    ReadString(key, key, method.name);
    ReadMethodAngles(int(i), method.dawnTenths, method.duskTenths);
    methods.append(method);
  }
  return methods;
}

void ReadMethodAngles(int row, QString& dawnTenths, QString& duskTenths) {
  dawnTenths.clear();
  duskTenths.clear();
  if (row < 0) return;
  ReadString(DawnKey(uint32_t(row)), u"DawnAngle", dawnTenths);
  ReadString(DuskKey(uint32_t(row)), u"DuskAngle", duskTenths);
}

bool ChooseTwilightMethod(QObject* owner, int row, const QString& rowText) {
  if (row < 0) return true;
  return StoreAsOneAction(owner, [&] {
    QString dawn;
    QString dusk;
    ReadMethodAngles(row, dawn, dusk);
    WriteString(u"DDMethod", u"DDMethod", rowText);
    WriteString(u"DawnAngle", u"DawnAngle", dawn);
    WriteString(u"DuskAngle", u"DuskAngle", dusk);
  });
}

AngleEntry ParseAngleEntry(QStringView typed, QString& tenthsOut) {
  tenthsOut.clear();
  if (typed.isEmpty()) return AngleEntry::Empty;
  const std::optional<float> degrees = LeadingFloat(typed);
  if (!degrees) return AngleEntry::NotANumber;
  const float tenths = *degrees * 10.0f;
  // Beyond the range of int the truncation has no defined result.
  if (!(tenths > -2147483648.0f && tenths < 2147483648.0f)) return AngleEntry::OutOfRange;
  tenthsOut = QString::number(static_cast<int>(tenths));
  return AngleEntry::Valid;
}

AddMethodOutcome AddTwilightMethod(QObject* owner, QStringView nameTyped, QStringView dawnTyped,
                                   QStringView duskTyped) {
  const QString name = AsBuffer(nameTyped);
  if (name.isEmpty()) {
    Refuse(owner, u"You must enter a Method Name"_s);
    return AddMethodOutcome::Close;
  }
  // A text that holds no number keeps the dialog open: closing would throw away
  // everything the user typed over one slip.
  QString dawn;
  if (!TakeAngle(owner, AsBuffer(dawnTyped), u"Dawn Twilight Angle"_s, dawn))
    return dawnTyped.isEmpty() ? AddMethodOutcome::Close : AddMethodOutcome::KeepOpen;
  QString dusk;
  if (!TakeAngle(owner, AsBuffer(duskTyped), u"Dusk Twilight Angle"_s, dusk))
    return duskTyped.isEmpty() ? AddMethodOutcome::Close : AddMethodOutcome::KeepOpen;

  if (!KeyExists(kCounterKey)) {
    ShowAppMessage(owner, u"Error Opening Key"_s);
    return AddMethodOutcome::Close;
  }
  const std::optional<uint32_t> count = QueryCount();
  if (!count) {
    ShowAppMessage(owner, u"Error Reading Key"_s);
    return AddMethodOutcome::Close;
  }
  // The count, the name and both angles land together, or the dialog stays open with
  // the entry for another try.
  const bool stored = StoreAsOneAction(owner, [&] {
    // Counted again under the write lock, so that two instances never take one number.
    const uint32_t n = MethodRows(QueryCount().value_or(*count));
    WriteNumber(kCounterKey, kCountValue, n + 1);
    const QString key = MethodKey(n);
    WriteString(key, key, name);
    WriteString(DawnKey(n), u"DawnAngle", dawn);
    WriteString(DuskKey(n), u"DuskAngle", dusk);
  });
  return stored ? AddMethodOutcome::Close : AddMethodOutcome::KeepOpen;
}

}  // namespace quorlith
