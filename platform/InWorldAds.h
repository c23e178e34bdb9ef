#pragma once
// In-world advertising: boards inside the 3D scene whose faces an advertising network fills. The game can
// use one of three networks (InWorldAdNetworks); each fills faces the same way but tells of it, and is
// steered, in its own manner, so the game's board views differ by network.
//
//     InWorldAds& network = networks.Anzu();
//     network.SetCamera(&camera);                          // what the network measures the boards from
//     GameObject& face = network.CreateBoard(board, 1.6f, 0.9f, [this] { ShowBorder(); });
//     network.onDelivered.Subscribe(owner, [this] { ShowBorder(); });   // any face of this network
//
// Contract: a face's `delivered` is called once, on a later tick, when its content has arrived (never, when
// none arrives), and then onDelivered is raised; neither happens once the face is destroyed. The face is a
// child of `parent` and belongs to it.
#include "engine/scene/GameObject.h"
#include "engine/ui/UiSignal.h"

#include <functional>

namespace qv {
class Camera;
}

namespace qv::platform {

class InWorldAds {
public:
    virtual ~InWorldAds() = default;
    /// A face `width` x `height` metres, facing -z. It is hidden until its content is delivered.
    virtual GameObject& CreateBoard(GameObject& parent, float width, float height, std::function<void()> delivered) = 0;
    /// The camera the network judges its boards' visibility from; null forgets it.
    virtual void SetCamera(Camera* camera) = 0;
    /// While on, a menu covers the scene and the network counts no views of its boards.
    virtual void SetMenuMode(bool on) = 0;
    virtual bool IsMenuMode() const = 0;
    /// Whether the network may put up a consent dialog of its own (the game asks for consent itself).
    virtual void AllowConsentDialog(bool allow) = 0;

    /// Raised after any face's delivery, after that face's own callback.
    ui::UiSignal<> onDelivered;
};

/// The three in-world networks, one of which the game's in-world mode picks.
class InWorldAdNetworks {
public:
    InWorldAdNetworks(InWorldAds& adverty, InWorldAds& anzu, InWorldAds& gadsme)
        : _adverty(adverty), _anzu(anzu), _gadsme(gadsme) {}
    InWorldAds& Adverty() const { return _adverty; }
    InWorldAds& Anzu() const { return _anzu; }
    InWorldAds& Gadsme() const { return _gadsme; }

private:
    InWorldAds& _adverty;
    InWorldAds& _anzu;
    InWorldAds& _gadsme;
};

}  // namespace qv::platform
