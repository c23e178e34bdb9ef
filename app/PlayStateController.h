#pragma once
// Fills the playtest's `state` and the bot's sense from the running game: the saved level and gems, the
// run's phase and squad, and the popup on top. Bound in the root context when a driver asks for it.
//
//     session.SetStateProvider(&context.GetInstance<PlayStateController>());
#include "app/PlayState.h"
#include "framework/core/Controller.h"
#include "game/foundation/models/GameModel.h"

#include <string>
#include <vector>

namespace Game {

class PlayStateController : public Zelmo::Controller, public qv::PlayStateProvider {
public:
    explicit PlayStateController(GameModel& model);

    void Fill(qv::PlayState& state) const override;
    qv::PlaySense Sense() const override;

    /// The popups now shown, oldest first.
    const std::vector<std::string>& ShownPopups() const { return _shown; }

private:
    void OnShow(std::string type);
    void OnHidden(std::string type);

    GameModel& _model;
    std::vector<std::string> _shown;
};

}  // namespace Game
