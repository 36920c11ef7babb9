#include "astro/moon_engine.h"

#include <cmath>

#include "astro/angles.h"
#include "platform/numbers.h"

namespace quorlith {

const char* const MoonPhaseNames[9] = {
    "New Moon",
    "Waxing Crescent Moon",
    "Moon in its first quarter",
    "Waxing Gibbous Moon",
    "Full Moon",
    "Waning Gibbous Moon",
    "Moon in its last quarter",
    "Waning Crescent Moon",
    "Waning Crescent Moon",
};

namespace {

constexpr double kSynodicMonth = 29.53058868;
constexpr double kEpoch1980 = 2444238.5;  // 1980 January 0.0
constexpr double kSunLongitudeAtEpoch = 278.83354;
constexpr double kSunPerigeeLongitude = 282.596403;
constexpr double kEarthEccentricity = 0.016718;
constexpr double kMoonMeanLongitudeAtEpoch = 64.975464;
constexpr double kMoonDailyMotion = 13.1763966;
constexpr double kMoonPerigeeAtEpoch = 349.383063;
constexpr double kPerigeeDailyMotion = 0.1114041;
// 384401 km × (1 − 0.0549²): semi-major axis times one minus the eccentricity squared.
constexpr double kMoonDistanceNumerator = 383242.41154199;
constexpr double kMoonEccentricity = 0.0549;
constexpr double kLunationBase = 2423436.0;  // Brown lunation 1, January 1923
constexpr double kJd1900 = 2415020.0;        // 1900 January 0.5
constexpr double kDaysPerCentury = 36525;
constexpr double kLunationsPerCentury = 1236.85;

constexpr double kSecondsToDays = 1.1574074074074073e-05;  // 1/86400
constexpr double kOneTwelfth = 0.08333333333333333;
constexpr double kPhaseFactor = 0.2711864406779661;       // 16/59
constexpr double kPerSynodicMonth = 0.03386319219153473;  // 1/29.53058868
constexpr double kEarthOrbitRatio = 1.0340044870138985;   // (1 + e) / (1 − e)

// Newton converges in a handful of passes for any eccentricity below one; the cap only
// keeps a pathological input from spinning.
constexpr int kMaxKeplerPasses = 50;
// The search starts about two months early, so it stops within a few passes; the cap
// guards against a non-finite instant, which would never satisfy the stop test.
constexpr int kMaxLunationPasses = 100;

double Rad(double degrees) {
  return degrees * 0.017453292519943295;
}
double Deg(double radians) {
  return radians * 57.29577951308232;
}
double SinDeg(double degrees) {
  return std::sin(Rad(degrees));
}

// The Julian Day of mean new moon number k, t Julian centuries after 1900 January 0.5
// feeding the slowly varying terms.
double MeanNewMoonAt(double t, double k) {
  const double t2 = t * t;
  const double t3 = t2 * t;
  return 2415020.75933 + kSynodicMonth * k + 0.0001178 * t2 - 0.000000155 * t3 +
         0.00033 * SinDeg(166.56 + 132.87 * t - 0.009173 * t2);
}

}  // namespace

double JulianDayFromDate(int year, int monthIndex, int day, int hour, int minute, int second) {
  int m = monthIndex + 1;
  int y = year;
  if (m <= 2) {
    y = year - 1;
    m = m + 12;
  }
  int b = 0;
  const bool gregorian = year > 1582 || (year == 1582 && monthIndex > 9) ||
                         (year == 1582 && monthIndex == 9 && day >= 5);
  if (gregorian) {
    const int a = y / 100;
    b = 2 - a + a / 4;
  }
  // Sums in doubles (exact for these integers), so no input can overflow an int.
  const double n = double(TruncToInt(365.25 * (double(y) + 4716))) +
                   double(TruncToInt(30.6001 * (double(m) + 1))) + double(day) + double(b);
  return n - 1524.5 + (double(hour) * 3600 + double(minute) * 60 + double(second)) * kSecondsToDays;
}

void CalendarFromJulianDay(double jd, int& year, int& month, int& day) {
  const double z = std::floor(jd + 0.5);
  const double f = jd + 0.5 - z;
  double a = z;
  if (z >= 2299161) {
    const double alpha = std::floor((z - 1867216.25) / 36524.25);
    a = z + 1 + alpha - std::floor(alpha / 4);
  }
  const double b = a + 1524;
  const double c = std::floor((b - 122.1) / 365.25);
  const double d = std::floor(365.25 * c);
  const double e = std::floor((b - d) / 30.6001);
  day = TruncToInt(b - d - std::floor(30.6001 * e) + f);
  month = TruncToInt(e < 14 ? e - 1 : e - 13);
  year = TruncToInt(month > 2 ? c - 4716 : c - 4715);
}

double MeanNewMoon(double approxJd, double k) {
  return MeanNewMoonAt((approxJd - kJd1900) / kDaysPerCentury, k);
}

double TrueNewMoon(double k) {
  // The time comes from k itself, at 1236.85 lunations a century.
  const double t = k / kLunationsPerCentury;
  const double t2 = t * t;
  const double t3 = t2 * t;
  const double p = MeanNewMoonAt(t, k);
  const double ms = 359.2242 + 29.10535608 * k - 0.0000333 * t2 - 0.00000347 * t3;
  const double mm = 306.0253 + 385.81691806 * k + 0.0107306 * t2 + 0.00001236 * t3;
  const double f = 21.2964 + 390.67050646 * k - 0.0016528 * t2 - 0.00000239 * t3;
  // The arguments grow without bound with k; they go into the sines unreduced.
  const double corrections =
      (0.1734 - 0.000393 * t) * SinDeg(ms) + 0.0021 * SinDeg(2 * ms) - 0.4068 * SinDeg(mm) +
      0.0161 * SinDeg(2 * mm) - 0.0004 * SinDeg(3 * mm) + 0.0104 * SinDeg(2 * f) -
      0.0051 * SinDeg(ms + mm) - 0.0074 * SinDeg(ms - mm) + 0.0004 * SinDeg(2 * f + ms) -
      0.0004 * SinDeg(2 * f - ms) - 0.0006 * SinDeg(2 * f + mm) + 0.0010 * SinDeg(2 * f - mm) +
      0.0005 * SinDeg(ms + 2 * mm);
  return p + corrections;
}

double FindLunationStart(double jd) {
  double a = jd - 45;
  int yy = 0;
  int mm = 0;
  int dd = 0;
  CalendarFromJulianDay(a, yy, mm, dd);
  double k1 = std::floor((yy + (mm - 1) * kOneTwelfth - 1900) * 12.3685);
  double first = MeanNewMoon(a, k1);
  a = first;
  for (int pass = 0; pass < kMaxLunationPasses; ++pass) {
    // a advances by a month on each pass and is deliberately not re-synced to next.
    a = a + kSynodicMonth;
    const double k2 = k1 + 1;
    const double next = MeanNewMoon(a, k2);
    if (first <= jd && next > jd) break;
    first = next;
    k1 = k2;
  }
  return TrueNewMoon(k1);
}

double SolveKepler(double meanAnomaly, double eccentricity) {
  const double m = Rad(meanAnomaly);
  double e = m;
  for (int pass = 0; pass < kMaxKeplerPasses; ++pass) {
    const double delta = e - eccentricity * std::sin(e) - m;
    e = e - delta / (1 - eccentricity * std::cos(e));
    if (std::fabs(delta) <= 0.000001) break;
  }
  return e;
}

MoonState ComputeMoonState(double jd) {
  const double day = jd - kEpoch1980;

  const double n = NormalizeDegrees(day * 360 / 365.2422);
  const double ms = NormalizeDegrees(n + kSunLongitudeAtEpoch - kSunPerigeeLongitude);
  const double ecc = SolveKepler(ms, kEarthEccentricity);
  const double nu = 2 * Deg(std::atan(std::sqrt(kEarthOrbitRatio) * std::tan(ecc / 2)));
  const double sunLongitude = NormalizeDegrees(nu + kSunPerigeeLongitude);

  const double ml = NormalizeDegrees(kMoonDailyMotion * day + kMoonMeanLongitudeAtEpoch);
  const double mmean = NormalizeDegrees(ml - kPerigeeDailyMotion * day - kMoonPerigeeAtEpoch);
  const double evection = 1.2739 * SinDeg(2 * (ml - sunLongitude) - mmean);
  const double annual = 0.1858 * SinDeg(ms);
  const double third = 0.37 * SinDeg(ms);
  const double mmp = mmean + evection - annual - third;
  const double centre = 6.2886 * SinDeg(mmp);
  const double fourth = 0.214 * SinDeg(2 * mmp);
  const double lp = ml + evection + centre - annual + fourth;
  const double variation = 0.6583 * SinDeg(2 * (lp - sunLongitude));
  const double lpp = lp + variation;

  const double ageAngle = lpp - sunLongitude;
  MoonState s;
  s.illuminated = (1 - std::cos(Rad(ageAngle))) / 2;
  s.distanceKm = kMoonDistanceNumerator / (1 + kMoonEccentricity * std::cos(Rad(mmp + centre)));
  s.ageDays = kSynodicMonth * NormalizeDegrees(ageAngle) / 360;
  return s;
}

int MoonPhaseIndex(double ageDays) {
  const double bucket = (ageDays + 2) * kPhaseFactor;
  // Model ages stay inside the table; the clamp only keeps odd input off the end.
  if (!(bucket >= 0)) return 0;
  if (bucket >= 8) return 8;
  return static_cast<int>(bucket);
}

MoonAge SplitMoonAge(double ageDays) {
  const double f = ageDays - std::floor(ageDays);
  MoonAge age;
  age.days = TruncToInt(ageDays);
  age.hours = TruncToInt(24 * f);
  age.minutes = TruncToInt(1440 * f) % 60;
  return age;
}

MoonReport BuildMoonReport(int year, int month, int day, int hour, int minute, int second) {
  const double jd = JulianDayFromDate(year, month - 1, day, hour, minute, second);
  const MoonState s = ComputeMoonState(jd);
  MoonReport r;
  const MoonAge age = SplitMoonAge(s.ageDays);
  r.ageDays = age.days;
  r.ageHours = age.hours;
  r.ageMinutes = age.minutes;
  r.phaseIndex = MoonPhaseIndex(s.ageDays);
  r.phaseName = MoonPhaseNames[r.phaseIndex];
  r.illuminated = s.illuminated;
  r.distanceKm = s.distanceKm;
  const double start = FindLunationStart(jd + 0.5);
  r.lunation = TruncToInt(std::floor((start + 7 - kLunationBase) * kPerSynodicMonth)) + 1;
  return r;
}

}  // namespace quorlith
