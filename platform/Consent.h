#pragma once
// The player's consent to personalised advertising, asked by the publisher before advertising starts.
//
//     consent.Request([this](bool granted) { StartAdvertising(granted); });
//
// Contract: `done` is called once, on a later tick, with the player's answer; once answered, later requests
// give the same answer without asking again.
#include <functional>

namespace qv::platform {

class Consent {
public:
    virtual ~Consent() = default;
    virtual void Request(std::function<void(bool granted)> done) = 0;
    virtual bool HasAnswer() const = 0;
    /// The answer; false before there is one.
    virtual bool Granted() const = 0;
};

}  // namespace qv::platform
