/*
 * Rewrites identifiers for display by ASCII letter case, and pulls regex matches out of text.
 * ToCamelCase joins separated words, while SplitCamelCase goes the other way in two passes, the
 * second reading the first one's result. The functions share no state, only the small case
 * helpers.
 */
#include "framework/extensions/StringExtensions.h"

#include <cctype>

namespace Zelmo::StringExtensions {
namespace {

// ASCII ranges keep the answer independent of the locale and accept negative char values, which
// the <cctype> functions must not be given.
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
char Upper(char c) { return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }
char Lower(char c) { return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

// The pattern is compiled on every call. An empty match and no match give the same empty result.
std::string GetRegexMatch(const std::string& text, const std::string& pattern) {
    std::smatch match;
    if (std::regex_search(text, match, std::regex(pattern))) return match.str(0);
    return {};
}

std::string ToCamelCase(std::string_view message) {
    std::string out;
    size_t i = 0;
    auto isSeparator = [](char c) { return c == ' ' || c == '-' || c == '_'; };
    while (i < message.size()) {
        while (i < message.size() && isSeparator(message[i])) ++i;
        size_t start = i;
        while (i < message.size() && !isSeparator(message[i])) ++i;
        std::string_view word = message.substr(start, i - start);
        // Only trailing separators leave an empty word; skipping it keeps word[0] below valid.
        if (word.empty()) continue;
        bool allUpper = true;
        // Means "no lower-case letter", so "2D" also counts as all capitals and stays "2D".
        for (char c : word) allUpper = allUpper && !IsLower(c);
        if (allUpper) {
            out += word;
            continue;
        }
        out += Upper(word[0]);
        for (size_t k = 1; k < word.size(); ++k) out += Lower(word[k]);
    }
    return out;
}

std::string SplitCamelCase(std::string_view text) {
    if (text.empty()) return {};
    // A capital run before a capitalised word: "HTTPServer" -> "HTTP Server".
    std::string first;
    for (size_t i = 0; i < text.size();) {
        // Only the last capital of the run starts the new word: in "HTTPServer" this first holds
        // at "PSe". The third letter is lower case and cannot start another such match, so all
        // three are consumed.
        if (i + 2 < text.size() && !IsLower(text[i]) && !IsLower(text[i + 1]) && IsLower(text[i + 2])) {
            first += text[i];
            first += ' ';
            first += text[i + 1];
            first += text[i + 2];
            i += 3;
        } else {
            first += text[i++];
        }
    }
    // A lower-case letter before anything else: "playerLevel" -> "player Level".
    std::string out;
    for (size_t i = 0; i < first.size();) {
        if (i + 1 < first.size() && IsLower(first[i]) && !IsLower(first[i + 1])) {
            out += first[i];
            out += ' ';
            out += first[i + 1];
            i += 2;
        } else {
            out += first[i++];
        }
    }
    // Both passes copy every character, so a non-empty text guarantees that out[0] exists.
    out[0] = Upper(out[0]);
    return out;
}

}  // namespace Zelmo::StringExtensions

namespace Zelmo::RegexExtensions {

// With "[0-9]" the input "a1b2" gives "12". The iterator refers to regex and input, so both must
// outlive the loop.
std::string KeepMatching(const std::regex& regex, const std::string& input) {
    std::string out;
    for (auto it = std::sregex_iterator(input.begin(), input.end(), regex); it != std::sregex_iterator(); ++it)
        out += it->str(0);
    return out;
}

}  // namespace Zelmo::RegexExtensions
