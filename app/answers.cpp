/*
 * Computes the answer of each terminal command with the same calculations the windows use. Typed
 * names are first matched to picker rows, whose key goes into the lookups and whose shown text
 * goes into the answer. Each function returns either a complete answer or a failure with a
 * one-line message and, for an unclear name, the candidates. The functions print nothing
 * themselves, and they rely on the command table for the number of operands. Store and clock are
 * the active ones, so both must be set up before a call.
 */
#include "app/answers.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "app/city_lookup.h"
#include "astro/moon_engine.h"
#include "astro/moon_format.h"
#include "astro/time_info.h"
#include "astro/time_info_format.h"
#include "astro/twilight_methods.h"
#include "platform/clock.h"
#include "store/city_queries.h"
#include "store/location_choice.h"
#include "store/settings_store.h"
#include "tools/currency.h"
#include "tools/currency_codes.h"
#include "tools/dial_string.h"
#include "tools/distance.h"
#include "tools/units.h"
#include "tools/world_clock.h"
#include "tools/world_time_cities.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

// The candidates listed for a name that matches nothing or too much.
constexpr qsizetype kMaxCandidates = 20;

AnswerOutcome Failed(const QString& error, QStringList candidates = {}) {
  AnswerOutcome outcome;
  outcome.status = kAnswerInputError;
  outcome.error = error;
  // 25 candidates become the first 20 and a last line "... and 5 more". The rest has to be counted
  // before the list is cut.
  if (candidates.size() > kMaxCandidates) {
    const qsizetype more = candidates.size() - kMaxCandidates;
    candidates.resize(kMaxCandidates);
    candidates << u"... and %1 more"_s.arg(more);
  }
  outcome.candidates = candidates;
  return outcome;
}

AnswerOutcome Answered(Answer answer) {
  AnswerOutcome outcome;
  outcome.answers << std::move(answer);
  return outcome;
}

// Keeps the order of the rows, so an index that FindCityRow() finds in the texts is also the index
// of the row.
QStringList Shown(const QList<LookupRow>& rows) {
  QStringList texts;
  for (const LookupRow& row : rows) texts << row.shown;
  return texts;
}

// One row named by typed, or the failure that lists what it could have meant. what is
// "city", "currency", ...
std::optional<LookupRow> FindOne(const QList<LookupRow>& rows, const QString& typed,
                                 const QString& what, AnswerOutcome* failure) {
  // *failure is written only when std::nullopt is returned, so callers can hand it on as their own
  // result. No match widens the search to rows that contain the text, purely to suggest them: even
  // a single such row is not taken as the answer.
  const QList<LookupRow> found = FindRows(rows, typed);
  if (found.size() == 1) return found.front();
  if (found.isEmpty()) {
    const QList<LookupRow> near = RowsContaining(rows, typed);
    *failure = Failed(near.isEmpty() ? u"no %1 '%2'"_s.arg(what, typed)
                                     : u"no %1 '%2'; did you mean one of these?"_s.arg(what, typed),
                      Shown(near));
  } else {
    *failure = Failed(u"'%1' names %2 of them; give one of these:"_s.arg(typed).arg(found.size()),
                      Shown(found));
  }
  return std::nullopt;
}

// The first day the date pickers offer, and the last.
constexpr int kFirstYear = 1601;
constexpr int kLastYear = 9999;

// "2027-01-02" as a date with the time of day 0; the failure says what was wrong.
std::optional<SystemTime> ParseDate(const QString& text, AnswerOutcome* failure) {
  // The form is strict: "2027-1-2" is refused because month and day need two digits.
  static const QRegularExpression form(u"^(\\d{4})-(\\d{2})-(\\d{2})$"_s);
  const QRegularExpressionMatch match = form.match(text);
  SystemTime date;
  if (!match.hasMatch()) {
    *failure = Failed(u"'%1' is no date: give it as YYYY-MM-DD"_s.arg(text));
    return std::nullopt;
  }
  const int year = match.captured(1).toInt();
  // The form alone lets an impossible day such as 2027-02-30 through; building the date is what
  // catches it.
  if (!MakeSystemTime(year, match.captured(2).toInt(), match.captured(3).toInt(), 0, 0, 0, &date)) {
    *failure = Failed(u"there is no day %1"_s.arg(text));
    return std::nullopt;
  }
  // Four digits cannot exceed 9999, so in practice the lower bound decides, as for the year 1600.
  if (year < kFirstYear || year > kLastYear) {
    *failure =
        Failed(u"the date %1 is outside %2 to %3"_s.arg(text).arg(kFirstYear).arg(kLastYear));
    return std::nullopt;
  }
  return date;
}

SystemTime Today() {
  const SystemTime now = ActiveClock().LocalTime();
  // Rebuilt from year, month and day so that its time of day is 0, as in a date from ParseDate().
  SystemTime date;
  MakeSystemTime(now.wYear, now.wMonth, now.wDay, 0, 0, 0, &date);
  return date;
}

// The --date option, else today's local date, the working date every start sets.
std::optional<SystemTime> RequestedDate(const AnswerRequest& request, AnswerOutcome* failure) {
  const auto option = request.options.constFind(u"--date"_s);
  // Without the option there is nothing to fail on, so *failure stays untouched; a wrong date is
  // reported and never replaced by today.
  if (option == request.options.cend()) return Today();
  return ParseDate(*option, failure);
}

// A number as a whole operand: "12.5", "-40", "1e3"; no thousands separators, no
// trailing text, in any locale.
bool IsNumber(const QString& text) {
  bool ok = false;
  const double value = text.toDouble(&ok);
  return ok && std::isfinite(value);
}

// The picker row of the current location, found as the windows find it.
std::optional<LookupRow> CurrentCityRow(const QList<LookupRow>& rows) {
  // A negative index means that the current location is not among the rows; callers decide what to
  // do then.
  const int row = FindCityRow(Shown(rows), CurrentCityShownName());
  if (row < 0) return std::nullopt;
  return rows[row];
}

std::optional<LookupRow> CityOperand(const QList<LookupRow>& rows, const QString& typed,
                                     AnswerOutcome* failure) {
  return FindOne(rows, typed, u"city"_s, failure);
}

}  // namespace

AnswerOutcome AnswerSun(const AnswerRequest& request) {
  AnswerOutcome failure;
  // The current city stands unless an operand replaces it, and the list of cities is read only in
  // that case.
  QString city = CurrentCityKeyName();
  if (!request.args.isEmpty()) {
    const std::optional<LookupRow> row = CityOperand(CityRows(), request.args[0], &failure);
    if (!row) return failure;
    city = row->key;
  }
  const std::optional<SystemTime> date = RequestedDate(request, &failure);
  if (!date) return failure;
  // The active angles are the default; --twilight replaces both for this answer alone and stores
  // nothing.
  TwilightAngles angles = ReadActiveTwilightAngles();
  if (const auto named = request.options.constFind(u"--twilight"_s);
      named != request.options.cend()) {
    const QList<ListedTwilightMethod> methods = ListTwilightMethods();
    QList<LookupRow> rows;
    // One row per method in the same order, so the index of the row found below is also the index
    // of its method.
    for (const ListedTwilightMethod& method : methods) rows.append({method.name, method.name});
    const std::optional<LookupRow> row = FindOne(rows, *named, u"twilight method"_s, &failure);
    if (!row) return failure;
    const ListedTwilightMethod& method = methods[rows.indexOf(*row)];
    angles = {AngleDegrees(method.dawnTenths), AngleDegrees(method.duskTenths)};
  }
  const TimeInfoValues values = ComputeTimeInfo(city, *date, angles);
  // These follow the order of TimeInfoLabels and of the computed values. A row added there without
  // a key here would get a null key and so drop out of the JSON without an error.
  constexpr const char* kKeys[kTimeInfoRows] = {"city",   "date", "dawn",      "sunrise",
                                                "sunset", "dusk", "day_length"};
  Answer answer;
  for (int i = 0; i < kTimeInfoRows; ++i)
    answer.append({kKeys[i], QString::fromUtf16(TimeInfoLabels[i]), values[i]});
  return Answered(answer);
}

AnswerOutcome AnswerMoon(const AnswerRequest& request) {
  AnswerOutcome failure;
  const std::optional<SystemTime> date = RequestedDate(request, &failure);
  if (!date) return failure;
  // The window's picker keeps the time of day it opened with: the device's.
  const SystemTime now = ActiveClock().LocalTime();
  // The moon's values depend on the time of day too, so the same --date can give different figures
  // in the morning and in the evening.
  const MoonReport report =
      BuildMoonReport(date->wYear, date->wMonth, date->wDay, now.wHour, now.wMinute, now.wSecond);
  const std::array<QString, 5> values = FormatMoonValues(report);
  return Answered({{"date", u"Date"_s, FormatEventDate(*date)},
                   {"age", u"Moon Age"_s, values[0]},
                   {"phase", u"Moon Phase"_s, values[1]},
                   {"illuminated", u"% Luminated"_s, values[2]},
                   {"lunation", u"Lunation"_s, values[3]},
                   {"distance", u"Moon/Earth"_s, values[4]}});
}

AnswerOutcome AnswerTime(const AnswerRequest& request) {
  AnswerOutcome failure;
  const QList<LookupRow> rows = CityRows();
  // Each city as a picker row; a stored name that is no row any more is shown as stored.
  QList<LookupRow> cities;
  // One name that cannot be resolved fails the whole command, so the cities before it are not
  // answered either.
  for (const QString& typed : request.args) {
    const std::optional<LookupRow> row = CityOperand(rows, typed, &failure);
    if (!row) return failure;
    cities << *row;
  }
  // Without operands the answer falls back twice: to the World Time slots, then, if none of them
  // is a row, to the current city.
  if (request.args.isEmpty()) {
    // The four cities World Time opens on; a slot whose city the store lacks shows none.
    for (int slot = 0; slot < kWorldTimeSlots; ++slot) {
      const int row = FindCityRow(Shown(rows), WorldTimeCityName(slot));
      if (row >= 0) cities << rows[row];
    }
  }
  if (cities.isEmpty()) {
    const QString name = CurrentCityShownName();
    // The fallback row is built from the stored name and its key, so there is always at least one
    // city to answer for.
    cities << CurrentCityRow(rows).value_or(LookupRow{name, CityKeyName(name)});
  }
  AnswerOutcome outcome;
  for (const LookupRow& city : cities) {
    int longitude = 0;
    int latitude = 0;
    double offset = 0.0;
    // Only the offset is used; the call fills the coordinates along with it.
    GetCityLocation(city.key, longitude, latitude, offset);
    SystemTime now = ActiveClock().UtcTime();
    ApplyZoneOffset(now, offset);
    // The city field has no label and appears only in JSON. The time carries the city's name as
    // its label, so the text line reads like "Tokyo: " and the clock text.
    outcome.answers.append({{"city", {}, city.shown}, {"time", city.shown, FormatClockText(now)}});
  }
  return outcome;
}

AnswerOutcome AnswerDistance(const AnswerRequest& request) {
  AnswerOutcome failure;
  const QList<LookupRow> rows = CityRows();
  const std::optional<LookupRow> from = CityOperand(rows, request.args[0], &failure);
  if (!from) return failure;
  const std::optional<LookupRow> to = CityOperand(rows, request.args[1], &failure);
  if (!to) return failure;

  int speed = kInitialTravelSpeed;
  if (const auto option = request.options.constFind(u"--speed"_s);
      option != request.options.cend()) {
    static const QRegularExpression digits(u"^\\d{1,3}$"_s);
    // Anything but one to three digits becomes 0, so "1000", "-5" and "fast" are refused by the
    // same test as "0".
    speed = digits.match(*option).hasMatch() ? option->toInt() : 0;
    if (speed < 1)
      return Failed(u"the speed '%1' is none of 1 to %2"_s.arg(*option).arg(kFastestTravelSpeed));
  }
  DistanceUnit unit = DistanceUnit::Kilometres;
  if (const auto option = request.options.constFind(u"--unit"_s);
      option != request.options.cend()) {
    const QString folded = LookupFold(*option);
    // Both the short form and the window's own spelling are accepted. The kilometre spellings need
    // no assignment, since that unit is already set.
    if (folded == u"mph"_s || folded == u"mile/hour"_s)
      unit = DistanceUnit::Miles;
    else if (folded != u"km/h"_s && folded != u"km/hour"_s)
      return Failed(u"the speed unit '%1' is neither km/h nor mph"_s.arg(*option));
  }
  // The speed is not converted: 500 with mph means 500 miles an hour, and the unit goes into the
  // calculation beside it.
  const DistanceTexts texts = ComputeDistanceTexts(from->key, to->key, speed, unit);
  const QString unitText = unit == DistanceUnit::Kilometres ? u"Km/hour"_s : u"Mile/hour"_s;
  return Answered({{"from", u"From"_s, from->shown},
                   {"to", u"To"_s, to->shown},
                   {"speed", u"Speed"_s, u"%1 %2"_s.arg(speed).arg(unitText)},
                   {"distance", u"Distance"_s, texts.distance},
                   {"time", u"Time at above speed"_s, texts.travelTime}});
}

namespace {

// The currency between an entry's parentheses: "EURO" of "Europe (EURO)".
QString EntryCurrency(const QString& entry) {
  const qsizetype open = entry.indexOf(u'(');
  // In "Europe (EURO)" the parenthesis is at 7; the text from 8 is "EURO)", and dropping its last
  // character leaves "EURO". This relies on the entry ending with its closing parenthesis. An
  // entry without an opening one gives an empty text.
  return open < 0 ? QString() : entry.mid(open + 1).chopped(1);
}

// A currency by its country ("Japan", "Europe"), its ISO code ("JPY") or its name
// ("Yen"), each spelt whole, else by the start of a country. A currency that several
// countries share names the first of them when they count alike.
std::optional<LookupRow> CurrencyOperand(const QList<LookupRow>& rows, const QString& typed,
                                         AnswerOutcome* failure) {
  // Tried from the most exact to the loosest: the whole entry or country, the currency an ISO code
  // stands for, the currency's name, and last the general search. A whole country name therefore
  // wins over a currency of the same name.
  const QString folded = LookupFold(typed);
  for (const LookupRow& row : rows)
    if (LookupFold(row.shown) == folded || LookupFold(row.key) == folded) return row;
  const char16_t* isoName = CurrencyNameOfCode(typed);
  // For "Yen", which is no code, the first name is empty and matches no row, so the second round
  // with the typed text decides.
  for (const QString& name : {isoName ? QString::fromUtf16(isoName) : QString(), typed}) {
    QList<LookupRow> sharing;
    for (const LookupRow& row : rows)
      if (!name.isEmpty() && LookupFold(EntryCurrency(row.shown)) == LookupFold(name))
        sharing << row;
    if (sharing.isEmpty()) continue;
    const QString rate = SelectedRateText(sharing.front().shown);
    // The rates are compared as the texts shown for the entries. If they differ, picking the first
    // country would silently choose one of several results, so the user is asked instead.
    const bool alike = std::all_of(sharing.begin(), sharing.end(), [&](const LookupRow& row) {
      return SelectedRateText(row.shown) == rate;
    });
    // The first in the order of the rows, which AnswerConvert() takes from the sorted entries.
    if (alike) return sharing.front();
    *failure = Failed(
        u"'%1' is the currency of %2 countries at different rates; give one of "
        "these:"_s.arg(typed)
            .arg(sharing.size()),
        Shown(sharing));
    return std::nullopt;
  }
  return FindOne(rows, typed, u"currency"_s, failure);
}

}  // namespace

AnswerOutcome AnswerConvert(const AnswerRequest& request) {
  AnswerOutcome failure;
  const QString& amount = request.args[0];
  if (!IsNumber(amount)) return Failed(u"the amount '%1' is no number"_s.arg(amount));
  QList<LookupRow> rows;
  // The whole entry is the shown text and the country alone the key, so CurrencyOperand() can
  // match either.
  for (const QString& entry : SortedCurrencyEntries())
    rows.append({entry, CurrencyEntryCountry(entry)});
  const std::optional<LookupRow> from = CurrencyOperand(rows, request.args[1], &failure);
  if (!from) return failure;
  const std::optional<LookupRow> to = CurrencyOperand(rows, request.args[2], &failure);
  if (!to) return failure;
  // The amount typed into the first row, the result read from the second.
  CurrencyRates rates;
  rates[0] = ReadSelectedRate(from->shown);
  rates[1] = ReadSelectedRate(to->shown);
  // The addresses tell the two rows apart even when both operands name the same country, because
  // from and to are separate objects.
  for (const LookupRow* row : {&*from, &*to})
    if (!rates[row == &*from ? 0 : 1])
      return Failed(u"%1 has no rate it can be converted with"_s.arg(row->shown));
  // The row is counted from 1 here, while rates and writes are indexed from 0: row 1 holds
  // rates[0], and the result is in writes[1].
  const CurrencyWrites writes = ConvertFromRow(rates, 1, amount);
  return Answered({{"from", {}, from->shown},
                   {"to", {}, to->shown},
                   {"amount", from->shown, amount},
                   {"result", to->shown, writes[1].value_or(QString())}});
}

namespace {

// The units of the category named by typed (the degree sign optional: "C" for "°C"):
// those it spells whole, else those it begins.
QList<int> FindUnits(int category, const QString& typed, bool whole) {
  QList<int> found;
  const QString folded = LookupFold(QString(typed).remove(u'°'));
  const auto& names = UnitNameTables[category];
  for (int i = 0; i < int(names.size()); ++i) {
    const QString name = LookupFold(QString::fromUtf16(names[size_t(i)]).remove(u'°'));
    // The empty test matters for an operand that is only a degree sign: every name starts with an
    // empty text, so each unit would match.
    if (!folded.isEmpty() && (whole ? name == folded : name.startsWith(folded))) found << i;
  }
  return found;
}

QString UnitName(int category, int unit) {
  return QString::fromUtf16(UnitNameTables[category][size_t(unit)]);
}

QString CategoryName(int category) {
  return QString::fromUtf16(UnitCategories[category]);
}

}  // namespace

AnswerOutcome AnswerUnits(const AnswerRequest& request) {
  const QString& value = request.args[0];
  const QString& fromTyped = request.args[1];
  const QString& toTyped = request.args[2];
  if (!IsNumber(value)) return Failed(u"the value '%1' is no number"_s.arg(value));
  QList<int> categories;
  if (const auto option = request.options.constFind(u"--category"_s);
      option != request.options.cend()) {
    QList<LookupRow> rows;
    // Added in order of category number, so the index of the row found is the category itself.
    for (int c = 0; c < kUnitCategoryCount; ++c) rows.append({CategoryName(c), {}});
    AnswerOutcome failure;
    const std::optional<LookupRow> row = FindOne(rows, *option, u"category"_s, &failure);
    if (!row) return failure;
    categories << int(rows.indexOf(*row));
  } else {
    for (int c = 0; c < kUnitCategoryCount; ++c) categories << c;
  }
  // The categories that hold both units, spelt whole if they can be, else begun.
  struct Held {
    int category;
    // Positions in the category's unit table; an entry is kept only when neither list is empty.
    QList<int> from, to;
  };
  QList<Held> held;
  // Beginnings are tried only if no category has both units spelt whole, so longer names cannot
  // make an exact pair ambiguous. When just one of the two is spelt whole, the pair is found in
  // the second pass, since a whole name also begins itself.
  for (bool whole : {true, false}) {
    for (int c : categories) {
      Held h{c, FindUnits(c, fromTyped, whole), FindUnits(c, toTyped, whole)};
      if (!h.from.isEmpty() && !h.to.isEmpty()) held << h;
    }
    if (!held.isEmpty()) break;
  }
  if (held.isEmpty()) {
    bool fromKnown = false;
    // Looks at each unit alone to tell why no category held the pair. Beginnings are enough here,
    // as they include the whole names.
    for (int c : categories) fromKnown = fromKnown || !FindUnits(c, fromTyped, false).isEmpty();
    bool toKnown = false;
    for (int c : categories) toKnown = toKnown || !FindUnits(c, toTyped, false).isEmpty();
    // Can only happen when several categories were searched: within a single one, two known units
    // would have been held above.
    if (fromKnown && toKnown)
      return Failed(u"'%1' and '%2' are units of different categories"_s.arg(fromTyped, toTyped));
    QStringList names;
    for (int c : categories)
      for (int u = 0; u < int(UnitNameTables[c].size()); ++u)
        names << u"%1 (%2)"_s.arg(UnitName(c, u), CategoryName(c));
    // When neither unit is known the first one is named. The list covers the searched categories
    // and is shortened by Failed() if it is long.
    return Failed(u"no unit '%1'; the units are:"_s.arg(fromKnown ? toTyped : fromTyped), names);
  }
  // The category has to be settled before the units, because a unit's index means something only
  // within its category.
  if (held.size() > 1) {
    QStringList names;
    for (const Held& h : held) names << CategoryName(h.category);
    return Failed(u"'%1' and '%2' are units of several categories; give one with --category:"_s.arg(
                      fromTyped, toTyped),
                  names);
  }
  const Held& h = held.front();
  for (const auto& [units, typed] : {std::pair{h.from, fromTyped}, std::pair{h.to, toTyped}}) {
    // Neither list can be empty by now, so a size other than 1 means several units. The first
    // operand is reported before the second.
    if (units.size() == 1) continue;
    QStringList names;
    for (int u : units) names << UnitName(h.category, u);
    return Failed(u"'%1' names %2 units; give one of these:"_s.arg(typed).arg(units.size()), names);
  }
  const int category = h.category;
  const int from = h.from.front();
  const int to = h.to.front();
  // The value is repeated as typed, and the same text goes into the conversion.
  return Answered({{"category", u"Category"_s, CategoryName(category)},
                   {"from", u"From Unit"_s, UnitName(category, from)},
                   {"to", u"To Unit"_s, UnitName(category, to)},
                   {"value", u"Value"_s, value},
                   {"result", u"Result"_s, UnitsResultText(category, from, to, value)}});
}

AnswerOutcome AnswerDial(const AnswerRequest& request) {
  AnswerOutcome failure;
  const QList<LookupRow> rows = CityRows();
  // Three operands are FROM, TO and NUMBER; two are TO and NUMBER. The destination is thus at
  // index 1 or 0, while the number is the last one in both cases.
  const bool fromGiven = request.args.size() == 3;
  std::optional<LookupRow> from =
      fromGiven ? CityOperand(rows, request.args[0], &failure) : CurrentCityRow(rows);
  if (!from) {
    // Only CityOperand() fills failure; a current city that is not found leaves it empty and needs
    // the message below.
    if (fromGiven) return failure;
    return Failed(u"the current city '%1' is not in the store; name the city to dial from"_s.arg(
        CurrentCityShownName()));
  }
  const std::optional<LookupRow> to = CityOperand(rows, request.args[fromGiven ? 1 : 0], &failure);
  if (!to) return failure;
  const QString number = AsBuffer(request.args.back());
  if (number.isEmpty()) return Failed(u"the phone number is empty"_s);
  // Picking the destination puts its area code into the field, unless one is given.
  QString areaCode;
  // An empty "--area=" counts as given too, so the destination's stored code is not looked up
  // then.
  if (const auto option = request.options.constFind(u"--area"_s); option != request.options.cend())
    areaCode = AsBuffer(*option);
  else
    GetCityAreaCode(to->key, areaCode);
  const std::optional<QString> dial = ComputeDialString({from->shown, to->shown, areaCode, number});
  // JSON gets area code and number as separate fields, the text a single joined line, such as "20
  // 79460000" for an area code of 20. If no dial string could be made, the last field is empty and
  // the command still succeeds.
  return Answered({{"from", u"You are in"_s, from->shown},
                   {"to", u"Destination"_s, to->shown},
                   {"area_code", {}, areaCode},
                   {"number", {}, number},
                   // The row of the two fields, area code and number.
                   {nullptr, u"Phone No"_s, areaCode.isEmpty() ? number : areaCode + u' ' + number},
                   {"dial", u"You dial"_s, dial.value_or(QString())}});
}

AnswerOutcome AnswerCities(const AnswerRequest& request) {
  AnswerOutcome outcome;
  // value(0) gives an empty text when no operand was typed, where an index would be out of range.
  // The rows go into lines and answers stays empty, which is how Print() recognises the list. No
  // match is not a failure here.
  outcome.lines = Shown(RowsContaining(CityRows(), request.args.value(0)));
  return outcome;
}

}  // namespace quorlith
