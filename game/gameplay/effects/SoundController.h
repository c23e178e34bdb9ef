#pragma once
// Maps the game's events to its sounds, played only while the player's sound setting is on.
//
//     Bind<SoundService>();                 // one for the game
//     BindController<SoundController>();    // among the gameplay controllers
//
// Event payloads are not looked at, except a collected item's type, which picks the pick-up sound. The gem
// balance growing, for any reason, plays GemsClaim.
#include "framework/core/Controller.h"
#include "game/foundation/datatypes/PayloadData.h"
#include "game/foundation/models/GameModel.h"
#include "game/gameplay/effects/SoundService.h"

namespace Game {

class SoundController : public Zelmo::Controller {
public:
    SoundController(GameModel& model, SoundService& service);

    void PlaySound(SoundID id);
    /// The sound of picking up an item of `type`.
    static SoundID ReceivedSound(CollectableType type);

private:
    void RegisterSound(const Zelmo::ZelmoEvent<>& event, SoundID id);
    template <class T>
    void RegisterSound(const Zelmo::ZelmoEvent<T>& event, SoundID id) {
        AddListener(event, Zelmo::Callback<>{this, [this, id] { PlaySound(id); }});
    }
    void OnCollectableReceived(CollectableType type) { PlaySound(ReceivedSound(type)); }
    void OnCollectableThrown(CollectableType) { PlaySound(SoundID::Throwing); }
    void OnGemsIncreased() { PlaySound(SoundID::GemsClaim); }

    GameModel& _model;
    SoundService& _service;
};

}  // namespace Game
