/*
 * Turns UTF-8 text with optional markup into one RichChar for each character or inline sprite,
 * each carrying its final colour. ParseRichText keeps a stack of open colours and tries a tag at
 * every '<'; whatever fails to parse goes through DecodeUtf8 as ordinary text. DecodeUtf8 moves
 * forward by at least one byte on each call, which is what ends the loops here and in Utf8Length.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <optional>

namespace qv::ui {

namespace {
/// Decodes one code point at `i`, advancing it; malformed bytes give U+FFFD and advance by one.
char32_t DecodeUtf8(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b0 = byte(i);
    // The lead byte's high bits give the length; 0 marks a stray continuation byte or an invalid
    // lead. DecodeUtf8 must be called with i inside the string, since this byte is read before any
    // bounds test.
    int len = b0 < 0x80 ? 1 : (b0 >> 5) == 6 ? 2 : (b0 >> 4) == 14 ? 3 : (b0 >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the lead byte's payload. For E2 82 AC the length is 3 and the mask 0x0F,
    // leaving 2; the next bytes add six bits each, giving 0x82 and then 0x20AC.
    char32_t cp = len == 1 ? b0 : b0 & (0x7F >> len);
    for (int k = 1; k < len; ++k) {
        unsigned char b = byte(i + k);
        if ((b >> 6) != 2) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    // Rejects values written in more bytes than they need (C0 80 would decode to 0, below the
    // two-byte minimum of 0x80), surrogates, and values past the Unicode range.
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += len;
    return cp;
}

std::optional<Vec4> ParseHexColor(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    uint32_t v = 0;
    auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), v, 16);
    if (ec != std::errc() || end != hex.data() + hex.size()) return std::nullopt;
    // Six digits mean opaque: FF8000 becomes FF8000FF, so both forms unpack the same way below.
    if (hex.size() == 6) v = (v << 8) | 0xFF;
    return Vec4((v >> 24) & 0xFF, (v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF) / 255.0f;
}
}  // namespace

std::vector<RichChar> ParseRichText(std::string_view s, Vec4 baseColor, bool markup) {
    std::vector<RichChar> out;
    std::vector<Vec4> colors{baseColor};
    size_t i = 0;
    while (i < s.size()) {
        if (markup && s[i] == '<') {
            size_t close = s.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view tag = s.substr(i + 1, close - i - 1);
                if (tag.starts_with("color=#")) {
                    if (auto c = ParseHexColor(tag.substr(7))) {
                        // Alpha is multiplied by the base alpha, not by that of the enclosing
                        // colour tag, so fading the whole text fades its coloured parts too while
                        // nested tags do not compound.
                        colors.push_back(Vec4(Vec3(*c), c->a * baseColor.a));
                        i = close + 1;
                        continue;
                    }
                } else if (tag == "/color" && colors.size() > 1) {
                    // The size test above keeps the base colour on the stack, so colors.back() is
                    // always valid.
                    colors.pop_back();
                    i = close + 1;
                    continue;
                } else if (tag.starts_with("sprite=")) {
                    std::string_view digits = tag.substr(7);
                    int index = -1;
                    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
                    if (!digits.empty() && ec == std::errc() && end == digits.data() + digits.size() && index >= 0) {
                        out.push_back({0, index, colors.back()});
                        i = close + 1;
                        continue;
                    }
                }
            }
        }
        // After a rejected tag only the '<' is consumed here, and a later '<' inside the same span
        // still gets its own try as a tag.
        char32_t cp = DecodeUtf8(s, i);
        out.push_back({cp, -1, colors.back()});
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

size_t Utf8Length(std::string_view s) {
    size_t n = 0, i = 0;
    while (i < s.size()) DecodeUtf8(s, i), ++n;
    return n;
}

void PopUtf8(std::string& text) {
    if (text.empty()) return;
    // Steps back over continuation bytes (10xxxxxx) to the lead byte, so a multi-byte character is
    // removed whole.
    size_t i = text.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text[i]) >> 6) == 2) --i;
    text.erase(i);
}

}  // namespace qv::ui
