#pragma once
// Formatters: authored lists that turn an amount into a short text, such as thousands with a suffix.
// The first rule, in order, whose MinValue <= value gives the text: Format applied to value / Divider as a
// float (a double once the quotient passes what a float holds exactly). A value below every rule shows as its plain decimal text. Authors list rules from the largest
// MinValue down, and round amounts no finer than the formatter shows.
//
//     Zelmo::LongFormatter gems({{1000000, 1000000, "{0:0.#}M"}, {1000, 1000, "{0:0.#}K"}});
//     gems.Format(1500);   // "1.5K"
//     gems.Format(999);    // "999"
//
// The texts use "." in every language. Validate() checks each rule's Divider and format by name.
#include "engine/serialization/Record.h"
#include "framework/formatters/CompositeFormat.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace Zelmo {

template <class N>
class BasicFormatter {
public:
    struct Rule {
        N MinValue = 0;
        float Divider = 1;
        std::string Format;  // one placeholder {0}, which receives a float
        QV_FIELDS(Rule, MinValue, Divider, Format);
        void Check(qv::RecordReader& reader) const {
            reader.Require(Divider > 0 && Divider <= 3.4e38f, "Divider", "must be above 0");
            bool takesAFloat = true;
            try {
                CompositeFormat::Format(Format, {1.0f});
            } catch (const std::invalid_argument&) {
                takesAFloat = false;
            }
            reader.Require(takesAFloat, "Format", "must be a composite format of one float placeholder {0}");
        }
    };

    BasicFormatter() = default;
    explicit BasicFormatter(std::vector<Rule> rules) : _rules(std::move(rules)) {}

    std::string Format(N value) const {
        for (const Rule& rule : _rules)
            if (rule.MinValue <= value) {
                // A float keeps 24 bits: past that a balance such as 2^63 - 1 would show digits it does not
                // have, so large quotients go on as doubles.
                double quotient = static_cast<double>(value) / rule.Divider;
                if (std::abs(quotient) < kFloatExact)
                    return CompositeFormat::Format(rule.Format, {static_cast<float>(quotient)});
                return CompositeFormat::Format(rule.Format, {quotient});
            }
        return CompositeFormat::FormatNumber(static_cast<long long>(value), {});
    }

    /// Throws std::invalid_argument naming `owner`, the rule and the field: a Divider that is not positive or
    /// finite, or a Format that does not take one float.
    void Validate(const std::string& owner) const {
        for (size_t i = 0; i < _rules.size(); ++i) {
            std::string where = owner + ": _rules[" + std::to_string(i) + "]";
            if (!(_rules[i].Divider > 0) || _rules[i].Divider > 3.4e38f)
                throw std::invalid_argument(where + ".Divider is " + std::to_string(_rules[i].Divider) +
                                            ", must be above 0");
            try {
                CompositeFormat::Format(_rules[i].Format, {1.0f});
            } catch (const std::invalid_argument& e) {
                throw std::invalid_argument(where + ".Format: " + e.what());
            }
        }
    }

    const std::vector<Rule>& Rules() const { return _rules; }
    QV_FIELDS(BasicFormatter, _rules);

private:
    static constexpr double kFloatExact = 16777216.0;  // 2^24
    std::vector<Rule> _rules;
};

class IntFormatter : public BasicFormatter<int32_t> {
public:
    using BasicFormatter::BasicFormatter;
};

class LongFormatter : public BasicFormatter<int64_t> {
public:
    using BasicFormatter::BasicFormatter;
};

}  // namespace Zelmo
