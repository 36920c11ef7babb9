#pragma once
// The product owner's lines of both about boxes.

#include <QString>

namespace quorlith {

inline constexpr char16_t kAboutLegal[] = u"Free software, MIT License";
inline constexpr char16_t kAboutMaker[] = u"The Quorlith developers";
// The attribution the city data's licence asks for; the others are in the documents.
inline constexpr char16_t kAboutData[] = u"City data © GeoNames, CC BY 4.0";

// Where the documents are (licences, data sources and their attributions): the
// installed <prefix>/share/doc/quorlith beside programFolder's <prefix>/bin, else the
// README of the source tree a program run from its build tree was built from. A path
// inside homeFolder starts with "~".
QString DocumentationLocation(const QString& programFolder, const QString& sourceFolder,
                              const QString& homeFolder);
// "Docs: " and the location for this program, or for the location set below.
QString AboutDocsLine();
// How old the data is, for "About Quorlith...": "Zone rules: tz 2026f" (the tz database
// the zone records were last derived from; "as shipped" while the store records none)
// and "Currency rates: 2026-09-29" (the rates file last imported, else the shipped rates).
QString AboutZoneRulesLine();
QString AboutCurrencyRatesLine();
// Shows that location instead, for the rest of the run (pictures for the documents
// show an installed program's); empty goes back to this program's.
void SetDocumentationLocation(const QString& location);

}  // namespace quorlith
