#pragma once
// Text chores for names and debug labels. Letters are judged by ASCII rules; other bytes count as
// neither lower nor upper case.
//
//     Zelmo::StringExtensions::SplitCamelCase("playerLevelUp");   // "Player Level Up"
//     Zelmo::StringExtensions::ToCamelCase("max-speed_value");    // "MaxSpeedValue"
#include <regex>
#include <string>
#include <string_view>

namespace Zelmo::StringExtensions {

/// The first match of the pattern (ECMAScript syntax), or an empty text. A bad pattern throws std::regex_error.
std::string GetRegexMatch(const std::string& text, const std::string& pattern);
/// "-" and "_" become spaces, each word is title-cased (a word all in capitals stays), spaces are removed.
std::string ToCamelCase(std::string_view message);
/// Spaces between words of a camel-cased name, first letter in capitals; an empty text stays empty.
std::string SplitCamelCase(std::string_view text);

}  // namespace Zelmo::StringExtensions

namespace Zelmo::RegexExtensions {

/// Every match of the regex in input, concatenated in order.
std::string KeepMatching(const std::regex& regex, const std::string& input);

}  // namespace Zelmo::RegexExtensions
