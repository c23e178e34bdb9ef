/*
 * Fills numbered placeholders in a text, each with an optional digit pattern after a colon. Format
 * scans the text and hands each argument to FormatNumber, which parses the pattern, rounds the
 * value to digits and lays those digits over the parsed elements. Malformed input throws
 * std::invalid_argument through Fail, so no partial text is returned.
 */
#include "framework/formatters/CompositeFormat.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace Zelmo::CompositeFormat {
namespace {

// Called from FormatNumber, the message quotes only the number pattern, not the whole text.
[[noreturn]] void Fail(std::string_view format, std::string_view why) {
    throw std::invalid_argument(fmt::format("composite format \"{}\": {}", format, why));
}

std::string Plain(const FormatArg& v) {
    if (v.isInteger) return fmt::format("{}", v.integer);
    // Narrowing back to float gives the short form: 0.1f prints as 0.1, not with the extra digits
    // its double value carries.
    if (v.isFloat) return fmt::format("{}", static_cast<float>(v.real));
    return fmt::format("{}", v.real);
}

// One element of a parsed numeric format.
enum class Part { IntDigit, Point, FracDigit, Literal };

}  // namespace

// Works in three stages: parse, round, lay out. With "0.0#", 2.5 is rounded to "2.50", trimmed to
// one required decimal and written as "2.5".
std::string FormatNumber(const FormatArg& value, std::string_view numberFormat) {
    if (numberFormat.empty()) return Plain(value);
    if (!value.isInteger && !std::isfinite(value.real)) {
        if (std::isnan(value.real)) return "NaN";
        return value.real > 0 ? "Infinity" : "-Infinity";
    }

    // Parse: placeholders before the first point are integer digits, after it fraction digits.
    struct Element {
        Part part;
        char digit = 0;  // '0' or '#'
        // Filled for literals only; digits and the point leave it empty.
        std::string text;
    };
    std::vector<Element> elements;
    bool seenPoint = false;
    // The slots count all placeholders, the minimums the digits that must appear. Integer digits
    // are required from the first '0' on, fraction digits up to the last '0': "#0#.0#0" requires
    // two and three.
    int intSlots = 0, minInt = 0, fracSlots = 0, minFrac = 0;
    bool seenIntZero = false;
    for (size_t i = 0; i < numberFormat.size(); ++i) {
        char c = numberFormat[i];
        if (c == '0' || c == '#') {
            if (!seenPoint) {
                ++intSlots;
                if (c == '0') seenIntZero = true;
                if (seenIntZero) ++minInt;
                elements.push_back({Part::IntDigit, c, {}});
            } else {
                ++fracSlots;
                if (c == '0') minFrac = fracSlots;
                elements.push_back({Part::FracDigit, c, {}});
            }
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
            elements.push_back({Part::Point, 0, {}});
        } else if (c == '\'' || c == '"') {
            // Searches for the same kind of quote, so a text in double quotes may contain single
            // ones.
            size_t end = numberFormat.find(c, i + 1);
            if (end == std::string_view::npos) Fail(numberFormat, "a quoted text is not closed");
            elements.push_back({Part::Literal, 0, std::string(numberFormat.substr(i + 1, end - i - 1))});
            i = end;
        } else if (c == '\\') {
            if (i + 1 >= numberFormat.size()) Fail(numberFormat, "a backslash ends the format");
            elements.push_back({Part::Literal, 0, std::string(1, numberFormat[++i])});
        } else {
            // Anything else, a second point included, is copied as text at its place.
            elements.push_back({Part::Literal, 0, std::string(1, c)});
        }
    }

    // Digits of |value| rounded to fracSlots decimals (exact decimal expansion, ties to even).
    bool negative;
    std::string intDigits, fracDigits;
    if (value.isInteger) {
        negative = value.integer < 0;
        // Negating in unsigned arithmetic also handles the lowest integer, whose magnitude has no
        // signed counterpart.
        uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value.integer) : static_cast<uint64_t>(value.integer);
        intDigits = fmt::format("{}", magnitude);
        fracDigits.assign(static_cast<size_t>(fracSlots), '0');
    } else {
        negative = std::signbit(value.real);
        // With no fraction slots the text has no point; find then returns npos and the whole text
        // becomes the integer digits.
        std::string s = fmt::format("{:.{}f}", std::fabs(value.real), fracSlots);
        size_t point = s.find('.');
        intDigits = s.substr(0, point);
        if (point != std::string::npos) fracDigits = s.substr(point + 1);
    }
    while (static_cast<int>(fracDigits.size()) > minFrac && fracDigits.back() == '0') fracDigits.pop_back();
    // A lone zero is dropped and comes back only through the padding below: 0.5 is ".5" under
    // "#.#" but "0.5" under "0.#".
    if (intDigits == "0") intDigits.clear();
    while (static_cast<int>(intDigits.size()) < minInt) intDigits.insert(intDigits.begin(), '0');
    // Tested on the rounded digits, so -0.001 under "0.00" prints "0.00" without a minus.
    bool isZero = intDigits.find_first_not_of('0') == std::string::npos &&
                  fracDigits.find_first_not_of('0') == std::string::npos;

    std::string out;
    if (negative && !isZero) out += '-';
    // Integer digits are right-aligned on the integer placeholders; extra leading digits go to the first.
    int count = static_cast<int>(intDigits.size());
    int intSeen = 0;
    size_t nextFrac = 0;
    for (const auto& e : elements) {
        switch (e.part) {
            case Part::IntDigit: {
                // Position of this slot's digit, negative when the number is shorter than the
                // pattern. For 1234 under "00-00" the first index is 2, so "12" would precede the
                // '3' if only two slots existed; with four slots it is 0 and the result is
                // "12-34".
                int index = count - intSlots + intSeen;
                if (intSeen == 0 && index > 0) out.append(intDigits, 0, static_cast<size_t>(index));
                if (index >= 0) out += intDigits[static_cast<size_t>(index)];
                ++intSeen;
                break;
            }
            case Part::Point:
                if (intSlots == 0) out += intDigits;  // ".00" still shows the whole part
                // The point disappears with the last fraction digit: 3 under "0.##" is "3".
                if (!fracDigits.empty()) out += '.';
                break;
            case Part::FracDigit:
                // Slots whose trailing zeros were trimmed write nothing.
                if (nextFrac < fracDigits.size()) out += fracDigits[nextFrac++];
                break;
            case Part::Literal:
                out += e.text;
                break;
        }
    }
    return out;
}

// Copies ordinary characters and replaces placeholders: "{0:0.00} m" with 2.5 gives "2.50 m".
// Arguments may be used repeatedly, in any order or not at all.
std::string Format(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            Fail(format, "a lone '}'");
        }
        if (c != '{') {
            out += c;
            continue;
        }
        // Doubled braces must be tested before a placeholder is looked for, so that "{{" yields
        // one brace.
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        // The first '}' ends the placeholder, even inside a quoted part of its number pattern.
        size_t close = format.find('}', i);
        if (close == std::string_view::npos) Fail(format, "a '{' is not closed");
        std::string_view inner = format.substr(i + 1, close - i - 1);
        // Without a colon this is npos, so the whole inner text is the index and the number
        // pattern stays empty.
        size_t colon = inner.find(':');
        std::string_view indexText = inner.substr(0, colon);
        std::string_view numberFormat = colon == std::string_view::npos ? std::string_view{} : inner.substr(colon + 1);
        // Only digits are accepted, so spaces, signs and names are rejected before the conversion.
        if (indexText.empty() || indexText.find_first_not_of("0123456789") != std::string_view::npos)
            Fail(format, fmt::format("placeholder \"{{{}}}\" has no index", inner));
        size_t index = std::stoul(std::string(indexText));
        if (index >= args.size())
            Fail(format, fmt::format("placeholder {{{}}} has no argument ({} given)", index, args.size()));
        out += FormatNumber(args[index], numberFormat);
        // Leaves i on the closing brace; the loop's increment steps past it.
        i = close;
    }
    return out;
}

}  // namespace Zelmo::CompositeFormat
