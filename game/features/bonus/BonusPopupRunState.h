#pragma once
// The bonus levels whose video was paid in this run of the game: a level that is loaded again (an offer that
// rebuilds it with new monsters) is played without a second video. Not saved: a new run asks again.
#include <set>

namespace Game {

class BonusPopupRunState {
public:
    void MarkPaid(int levelNumber) { _paid.insert(levelNumber); }
    bool IsPaid(int levelNumber) const { return _paid.contains(levelNumber); }

private:
    std::set<int> _paid;
};

}  // namespace Game
