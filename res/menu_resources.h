#pragma once
// Menu 128 and toolbar 128: the commands of the main frame, in display order.

#include <span>

#include "res/command_ids.h"

namespace quorlith {

inline constexpr int kSeparator = 0;

struct MenuItem {
  const char16_t* text;  // with its mnemonic; nullptr for a separator
  int command;           // kSeparator for a separator
};

struct MenuPopup {
  const char16_t* title;
  std::span<const MenuItem> items;
};

// "&Tools" and "Settings".
std::span<const MenuPopup> MainMenu();

struct ToolbarButton {
  int command;
  int imageIndex;  // the 16 x 16 cell of bitmap 128
  const char16_t* tip;
};

std::span<const ToolbarButton> MainToolbar();

inline constexpr int kToolbarBitmap = 128;
inline constexpr int kToolbarImageSize = 16;
inline constexpr int kWorldMapBitmap = 177;
inline constexpr int kAppIcon = 128;

}  // namespace quorlith
