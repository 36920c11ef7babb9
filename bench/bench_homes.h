#pragma once
// Homes for the benchmarks: folders with a store file and the seed files of a run.

#include <QByteArray>
#include <QString>
#include <memory>

namespace quorlith {
class Registry;
}

namespace quorlith::bench {

// The shipped seed files' folder of the source tree.
QString ShippedSeedFolder();

// Copies the three shipped seed files into home/windows/.
void PutShippedSeedFiles(const QString& home);

// A cities seed file of that many lines made from the shipped cities, each name made
// unique by a number after the first round.
QByteArray CitiesSeedFile(int cities);
void PutCitiesSeedFile(const QString& home, const QByteArray& bytes);

// Removes home's store file (with its journal) and makes an empty store in its place.
void ResetStoreFile(const QString& home);

// Makes home the program's home and opens its store as the active one; aborts the
// program when the store cannot be opened.
std::unique_ptr<Registry> UseHome(const QString& home);

// Fills the active store with that many cities of one zone, in one transaction.
void FillCities(int cities);

}  // namespace quorlith::bench
