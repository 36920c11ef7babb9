#pragma once
// The product owner's lines of both about boxes.

#include "display/colors.h"
#include "display/painted_text.h"

namespace quorlith {

inline constexpr char16_t kAboutLegal[] = u"Free software, MIT License";
inline constexpr char16_t kAboutMaker[] = u"The Quorlith developers";
inline constexpr char16_t kAboutWeb[] = u"Documentation: README.md";
inline constexpr char16_t kAboutMail[] = u"No support e-mail address";

}  // namespace quorlith
