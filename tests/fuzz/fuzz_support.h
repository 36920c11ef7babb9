#pragma once
// What the fuzz targets share: a store of their own in a temporary <home>, and a check
// that turns a broken promise into a finding.

#include <QString>
#include <QStringList>

#include "platform/registry.h"

namespace quorlith::fuzz {

// Opened once per process, in memory, and made the active store; <home> (for the seed
// files) is a fresh folder, in memory where /dev/shm allows, gone when the process ends.
Registry& FuzzStore();

// Aborts with the message when the condition fails, so that libFuzzer keeps the input.
void Require(bool condition, const char* what);

// The input as text three ways: every byte a Latin-1 character, the bytes as UTF-8
// (invalid sequences replaced), and pairs of bytes as UTF-16 units.
QString AsLatin1(const uint8_t* data, size_t size);
QString AsUtf8(const uint8_t* data, size_t size);
QString AsUtf16(const uint8_t* data, size_t size);

// Every key below the given one (relative to the store's root), depth first.
QStringList KeysBelow(Registry& registry, const QString& key);

}  // namespace quorlith::fuzz
