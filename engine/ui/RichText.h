#pragma once
// Rich text markup: `<color=#RRGGBB>` (or #RRGGBBAA) ... `</color>` and `<sprite=N>` inline icons.
// Colours nest; a closing tag with nothing open, an unknown tag or a malformed one stays as plain text, so a
// typo shows on screen instead of eating the line. Invalid UTF-8 bytes become U+FFFD.
#include "engine/math/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv::ui {

struct RichChar {
    char32_t codepoint = 0;  // 0 for an inline sprite
    int sprite = -1;         // index into the text's sprites, or -1
    Vec4 color{1};
};

/// Decodes `utf8`; with `markup` false every byte is text.
std::vector<RichChar> ParseRichText(std::string_view utf8, Vec4 baseColor, bool markup = true);
/// UTF-8 helpers for text entry.
void AppendUtf8(std::string& out, char32_t codepoint);
/// Code points in a UTF-8 string.
size_t Utf8Length(std::string_view utf8);
/// Removes the last code point.
void PopUtf8(std::string& text);

}  // namespace qv::ui
