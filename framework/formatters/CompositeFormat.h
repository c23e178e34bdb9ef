#pragma once
// Composite format strings with custom numeric formats, the same in every language: the decimal point is
// always ".", and no digit grouping is added.
//
//     CompositeFormat::Format("{0:0.#}K", {1.5f});        // "1.5K"
//     CompositeFormat::Format("{0:00}m:{1:00}s", {5, 7});  // "05m:07s"
//     CompositeFormat::Format("X{0:0.0}", {2.25f});       // "X2.2" (halves to even)
//
// A placeholder is {index} or {index:format}; "{{" and "}}" are literal braces. In a format, 0 is a digit
// filled with a zero when absent, # an optional digit, . the decimal point; text in quotes and characters
// after a backslash are copied, and so is every other character. Numbers round halves to even.
// A malformed string or an index without an argument throws std::invalid_argument naming the string.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace Zelmo {

/// One argument of a composite format: an integer or a floating-point number.
struct FormatArg {
    FormatArg(int v) : isInteger(true), integer(v) {}
    FormatArg(long v) : isInteger(true), integer(v) {}
    FormatArg(long long v) : isInteger(true), integer(v) {}
    FormatArg(float v) : isFloat(true), real(v) {}
    FormatArg(double v) : real(v) {}

    bool isInteger = false;
    bool isFloat = false;  // plain {0} prints the shortest text that reads back as this float
    int64_t integer = 0;
    double real = 0;
};

namespace CompositeFormat {

std::string Format(std::string_view format, std::span<const FormatArg> args);
inline std::string Format(std::string_view format, std::initializer_list<FormatArg> args) {
    return Format(format, std::span<const FormatArg>(args.begin(), args.size()));
}
/// One number by a custom numeric format ("0.0", "#.##", "00"); an empty format gives the plain number.
std::string FormatNumber(const FormatArg& value, std::string_view numberFormat);

}  // namespace CompositeFormat
}  // namespace Zelmo
