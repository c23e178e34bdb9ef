#pragma once
// The placeholders the local providers show the player in place of an outside service: full-screen cards
// (a video, an interstitial, the store's confirm sheet, the review prompt), the banner strip at the bottom,
// and the picture of an in-world advertising board. Every one says plainly that it stands in for a service.
//
//     ServiceOverlay overlay{world};
//     auto card = overlay.ShowCard("VideoCard", "Rewarded video", "Reward in 5", "VideoClose", "Close");
//     card.primary->onClick.Subscribe(*card.primary, [this] { CloseVideo(); });
//     overlay.Close(card);
//
// Everything lives in its own scene, "OutsideServices", on the top interface layer, so loading game scenes
// leaves it alone. Lifetime: the overlay must outlive the world's next tick after its last Close; the scene
// and its objects belong to the world.
#include "engine/render/Image.h"
#include "engine/render/MeshData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>

namespace qv {
class Scene;
class World;
}  // namespace qv

namespace qv::platform {

class ServiceOverlay {
public:
    struct Card {
        Handle<GameObject> root;
        Handle<ui::Text> title;
        Handle<ui::Text> body;
        Handle<ui::Button> primary;    // close, or confirm
        Handle<ui::Button> secondary;  // cancel, when asked for
        explicit operator bool() const { return static_cast<bool>(root); }
    };

    explicit ServiceOverlay(World& world);

    /// A full-screen card. Button objects are named `primaryName` and `secondaryName` (empty: no such button),
    /// so scripts can tap them.
    Card ShowCard(std::string name, std::string title, std::string body, std::string primaryName,
                  std::string primaryLabel, std::string secondaryName = {}, std::string secondaryLabel = {});
    /// A labelled strip at the bottom of the screen, of a phone banner's size (BannerSize.h); it takes no touches.
    Handle<GameObject> ShowBanner(std::string label);
    /// Destroys a card or strip (at the end of the tick). Safe on one already gone.
    void Close(Handle<GameObject> root);
    void Close(Card& card) { Close(card.root); }

    /// An opaque picture `width` x `height` pixels of colour `rgba` with `label` centred in white.
    static ImagePtr LabelImage(std::string_view label, int width, int height, uint32_t rgba);
    /// A quad `width` x `height` metres in the x-y plane, facing -z (towards a camera that looks along +z).
    static MeshData Quad(float width, float height);

private:
    GameObject& Root(std::string name);
    Scene& OwnScene();

    World& _world;
};

}  // namespace qv::platform
