#pragma once
// Moon phase engine: age, phase, illuminated fraction, distance and lunation number
// for a calendar date and time. Pure functions over doubles; no state, no failure.
// Angles are in degrees unless a name says radians; times are Julian Days.

namespace quorlith {

struct MoonState {
  double illuminated = 0.0;  // fraction of the disc lit, 0 to 1
  double ageDays = 0.0;      // days since new moon, 0 to just under one synodic month
  double distanceKm = 0.0;   // earth to moon
};

struct MoonReport {
  int ageDays = 0;
  int ageHours = 0;    // 0 to 23
  int ageMinutes = 0;  // 0 to 59
  int phaseIndex = 0;  // 0 to 8, into MoonPhaseNames
  const char* phaseName = nullptr;
  double illuminated = 0.0;
  double distanceKm = 0.0;
  int lunation = 0;  // Brown lunation number; zero or negative before 1923
};

// Nine names: the last bucket repeats the waning crescent rather than wrapping to new.
extern const char* const MoonPhaseNames[9];

// monthIndex is 0 for January to 11 for December. Dates before 5 October 1582 are
// Julian calendar dates.
double JulianDayFromDate(int year, int monthIndex, int day, int hour, int minute, int second);
// month is 1 to 12.
void CalendarFromJulianDay(double jd, int& year, int& month, int& day);

// Mean new moon number k (a whole number) counted from 1900 January; approxJd only
// feeds the slowly varying terms.
double MeanNewMoon(double approxJd, double k);
// New moon number k with its periodic corrections.
double TrueNewMoon(double k);
// The true new moon that opens the lunation containing jd.
double FindLunationStart(double jd);

// Eccentric anomaly in radians for a mean anomaly in degrees.
double SolveKepler(double meanAnomaly, double eccentricity);

MoonState ComputeMoonState(double jd);

// Phase bucket 0 to 8 of an age in days.
int MoonPhaseIndex(double ageDays);

struct MoonAge {
  int days = 0;
  int hours = 0;
  int minutes = 0;
};
// Minutes come from the whole fraction of a day, not from what the hours leave.
MoonAge SplitMoonAge(double ageDays);

// month is 1 to 12; the instant is taken as it comes, with no zone conversion.
MoonReport BuildMoonReport(int year, int month, int day, int hour, int minute, int second);

}  // namespace quorlith
