#include "platform/font_configuration.h"

#include <fontconfig/fontconfig.h>

#include <system_error>
#include <thread>

namespace quorlith {
namespace {

std::thread& Reader() {
  static std::thread reader;
  return reader;
}

}  // namespace

void StartReadingFontConfiguration() {
  std::thread& reader = Reader();
  if (reader.joinable()) return;
  try {
    // The configuration becomes fontconfig's current one, the one the toolkit asks for.
    reader = std::thread([] { FcInit(); });
  } catch (const std::system_error&) {
    // No thread to be had: the toolkit reads it when it first needs it.
  }
}

void AwaitFontConfiguration() {
  std::thread& reader = Reader();
  if (reader.joinable()) reader.join();
}

}  // namespace quorlith
