#pragma once
// The shipped seed files as the unit tests read them: a store imported from them, and
// the build tables (data/build/) their cities were chosen by.

#include <QFile>
#include <QHash>
#include <QList>
#include <QString>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/numbers.h"
#include "store/seed_import.h"
#include "store/settings_store.h"
#include "unit/test_support.h"

namespace quorlith {

inline const QString kDataDir = QStringLiteral(QUORLITH_SOURCE_DIR "/data/");

// The shipped seed files, imported into a fresh store once for the whole suite.
class ShippedDataTest : public test::StoreTest {
 protected:
  static int LineCount(const QString& name) {
    QFile f(kDataDir + name);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray bytes = f.readAll();
    return int(bytes.count('\n')) + (bytes.endsWith('\n') || bytes.isEmpty() ? 0 : 1);
  }

  void SetUp() override {
    test::StoreTest::SetUp();
    for (SeedFamily family : {SeedFamily::Phone, SeedFamily::Cities, SeedFamily::Zones}) {
      const QString path = SeedFilePath(family);
      const QString name = path.section(u'/', -1);
      QFile source(kDataDir + name);
      ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << name.toStdString();
      test::WriteFileBytes(path, source.readAll());
      ASSERT_TRUE(ReplaceFamilyFromSeed(family).Succeeded()) << name.toStdString();
    }
    ASSERT_TRUE(messages_.messages.empty());
  }

  QString Str(const QString& key, const char16_t* value) {
    QString text;
    ReadString(key, value, text);
    return text;
  }
};

// ---------------------------------------------------------------- the seed rules
// Checked against the tables committed beside the build (data/build/), read as they
// stand: an airport list extract, the lists of capitals, cities of a million and
// travel places, and the hand-kept exceptions.

struct SeedCity {
  QString name, country;
  double lon = 0, lat = 0;
  QString area, airport;
};

struct Airport {
  QString country, type, scheduled;
  double lat = 0, lon = 0;
};

// Rows of a tab-separated table: '#' lines are comments, the first other line names
// the columns.
inline QList<QHash<QString, QString>> ReadTable(const QString& name) {
  QFile f(kDataDir + QStringLiteral("build/") + name);
  QList<QHash<QString, QString>> rows;
  if (!f.open(QIODevice::ReadOnly)) return rows;
  QStringList head;
  for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n')) {
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    const QStringList cells = line.split(u'\t');
    if (head.isEmpty()) {
      head = cells;
      continue;
    }
    QHash<QString, QString> row;
    for (qsizetype i = 0; i < head.size() && i < cells.size(); ++i) row[head[i]] = cells[i];
    rows.push_back(row);
  }
  return rows;
}

inline const QHash<QString, SeedCity>& Cities() {
  static const QHash<QString, SeedCity> cities = [] {
    QHash<QString, SeedCity> out;
    QFile f(kDataDir + QStringLiteral("OrvaneCities.txt"));
    if (!f.open(QIODevice::ReadOnly)) return out;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
      SeedCity c;
      c.name = line.section(u'[', 0, 0);
      c.country = line.section(u'[', 1).section(u']', 0, 0);
      const QStringList f6 = line.section(u']', 1).split(u',');
      if (f6.size() != 6) continue;
      c.lon = TextToLong(f6[0]) / 100.0;
      c.lat = TextToLong(f6[1]) / 100.0;
      c.area = f6[4];
      c.airport = f6[5];
      out.insert(c.name, c);
    }
    return out;
  }();
  return cities;
}

inline double Km(double lat1, double lon1, double lat2, double lon2) {
  const double r = std::numbers::pi / 180;
  const double c = std::sin(lat1 * r) * std::sin(lat2 * r) +
                   std::cos(lat1 * r) * std::cos(lat2 * r) * std::cos((lon2 - lon1) * r);
  return 6371.0 * std::acos(std::clamp(c, -1.0, 1.0));
}

}  // namespace quorlith
