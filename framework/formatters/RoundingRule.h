#pragma once
// Rounding rules: authored lists that cut an amount down, toward zero, to a multiple of a divider before it is
// paid or shown. Rules are read in order and the first whose MinValue <= value applies, so authors list them
// from the largest MinValue down; a value below every rule is returned unchanged.
//
//     Zelmo::LongRoundingRule rule({{1000, 100}, {0, 1}});
//     rule.Round(12345);   // 12300
//     rule.Round(-5);      // -5: no rule applies
//
// The division stays in integers, so no amount is ever rounded up past its rule, however large.
// A Divider of 0 makes every value it applies to 0; Validate() rejects it, and a negative one, by name.
#include "engine/serialization/Record.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace Zelmo {

template <class N>
class BasicRoundingRule {
public:
    struct Rule {
        N MinValue = 0;
        N Divider = 1;
        QV_FIELDS(Rule, MinValue, Divider);
        void Check(qv::RecordReader& reader) const { reader.Require(Divider > 0, "Divider", "must be at least 1"); }
    };

    BasicRoundingRule() = default;
    explicit BasicRoundingRule(std::vector<Rule> rules) : _rules(std::move(rules)) {}

    N Round(N value) const {
        for (const Rule& rule : _rules) {
            if (rule.MinValue > value) continue;
            if (rule.Divider == 0) return 0;
            // The one quotient that overflows; dividing by -1 changes no multiple.
            if (rule.Divider == -1) return value;
            return rule.Divider * (value / rule.Divider);
        }
        return value;
    }

    /// Throws std::invalid_argument naming `owner`, the rule and the field when a Divider is not positive.
    void Validate(const std::string& owner) const {
        for (size_t i = 0; i < _rules.size(); ++i)
            if (_rules[i].Divider <= 0)
                throw std::invalid_argument(owner + ": _rules[" + std::to_string(i) + "].Divider is " +
                                            std::to_string(_rules[i].Divider) + ", must be at least 1");
    }

    const std::vector<Rule>& Rules() const { return _rules; }
    QV_FIELDS(BasicRoundingRule, _rules);

private:
    std::vector<Rule> _rules;
};

/// For 32-bit amounts.
class IntRoundingRule : public BasicRoundingRule<int32_t> {
public:
    using BasicRoundingRule::BasicRoundingRule;
};

/// For 64-bit amounts: gems, rewards, prices.
class LongRoundingRule : public BasicRoundingRule<int64_t> {
public:
    using BasicRoundingRule::BasicRoundingRule;
};

}  // namespace Zelmo
