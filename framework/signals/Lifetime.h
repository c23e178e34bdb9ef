#pragma once
// A liveness token for callback targets that are not scene objects.
//
//     class ScoreController : public Zelmo::Lifetime { ... };   // Controller already is one
//     Zelmo::Callback<> cb{&score, &ScoreController::Reset};
//     // ...score is freed...
//     cb.IsAlive();   // false: signals drop the listener instead of calling a freed object
//
// The token is created with the object and expires in its destructor. Copying or moving an object gives the
// copy a token of its own, so a callback never follows a target to another address.
#include <memory>

namespace Zelmo {

class Lifetime {
public:
    Lifetime() : _token(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    virtual ~Lifetime() = default;

    /// Expires when this object is destroyed.
    std::weak_ptr<const void> LifeToken() const { return _token; }

private:
    std::shared_ptr<char> _token;
};

}  // namespace Zelmo
