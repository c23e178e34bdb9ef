// Upper case for titles, on UTF-8 text. Our tables hold English, Japanese and Korean; names and player texts
// may bring any Latin letter, so the Latin blocks (with Greek and Cyrillic, which cost two lines) are mapped
// letter by letter. Kana, kanji and hangul have no case and pass through. A byte that does not start a valid
// sequence is copied as it is, so a broken text shows as broken rather than vanishing.
#include "game/services/localization/LocalizedTextView.h"

#include "engine/ui/RichText.h"

#include <cstdint>

namespace Game {

namespace {

/// The upper-case letter of `c`, or `c` itself. One letter to one letter; ß is handled by the caller.
char32_t UpperOf(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c < 0xB5) return c;
    // Latin-1: à to þ except ÷; ÿ is Ÿ in Latin Extended-A.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x178;
    // Latin Extended-A: pairs, upper first, with the runs that start on an odd letter.
    if (c == 0x131) return U'I';  // dotless i, before its pair with İ
    if (c >= 0x100 && c <= 0x137) return c & ~1u;
    if (c >= 0x139 && c <= 0x148) return (c & 1) ? c : c - 1;
    if (c >= 0x14A && c <= 0x177) return c & ~1u;
    if (c >= 0x179 && c <= 0x17E) return (c & 1) ? c : c - 1;
    if (c == 0x17F) return U'S';
    // Latin Extended-B: the letters of living languages (Romanian, Pinyin tones, Serbo-Croatian digraphs).
    switch (c) {
        case 0x180: return 0x243;
        case 0x183: case 0x185: case 0x188: case 0x18C: case 0x192: case 0x199: case 0x1A1: case 0x1A3:
        case 0x1A5: case 0x1A8: case 0x1AD: case 0x1B0: case 0x1B4: case 0x1B6: case 0x1B9: case 0x1BD:
            return c - 1;
        case 0x195: return 0x1F6;
        case 0x19E: return 0x220;
        case 0x1BF: return 0x1F7;
        case 0x1C5: case 0x1C6: return 0x1C4;
        case 0x1C8: case 0x1C9: return 0x1C7;
        case 0x1CB: case 0x1CC: return 0x1CA;
        case 0x1DD: return 0x18E;
        case 0x1F2: case 0x1F3: return 0x1F1;
        case 0x1F5: return 0x1F4;
        default: break;
    }
    if (c >= 0x1CD && c <= 0x1DC) return (c & 1) ? c : c - 1;
    if ((c >= 0x1DE && c <= 0x1EF) || (c >= 0x1F8 && c <= 0x21F) || (c >= 0x222 && c <= 0x233) ||
        (c >= 0x246 && c <= 0x24F))
        return c & ~1u;
    // Greek and Cyrillic basics.
    if (c == 0x3C2) return 0x3A3;
    if (c >= 0x3B1 && c <= 0x3CB) return c - 0x20;
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    // Latin Extended Additional: Vietnamese and Welsh letters, in pairs.
    if ((c >= 0x1E00 && c <= 0x1E95) || (c >= 0x1EA0 && c <= 0x1EFF)) return c & ~1u;
    return c;
}

/// Decodes the sequence at `i`: its code point and length, or length 0 for a byte that starts none.
std::pair<char32_t, size_t> Decode(const std::string& text, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    const uint8_t lead = byte(i);
    size_t length = lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
    if (length == 0 || i + length > text.size()) return {0, 0};
    char32_t c = lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return {0, 0};
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and values past the last code point are not text.
    if ((length == 3 && c < 0x800) || (length == 4 && (c < 0x10000 || c > 0x10FFFF)) || (c >= 0xD800 && c <= 0xDFFF))
        return {0, 0};
    return {c, length};
}

}  // namespace

std::string ToUpperText(std::string text) {
    std::string out;
    out.reserve(text.size() + 2);
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<uint8_t>(text[i]);
        if (lead < 0x80) {
            out += lead >= 'a' && lead <= 'z' ? static_cast<char>(lead - 0x20) : static_cast<char>(lead);
            ++i;
            continue;
        }
        const auto [c, length] = Decode(text, i);
        if (length == 0) {
            out += text[i++];
            continue;
        }
        if (c == 0xDF) out += "SS";  // ß has no one-letter capital in our faces
        else qv::ui::AppendUtf8(out, UpperOf(c));
        i += length;
    }
    return out;
}

}  // namespace Game
