#include "game/ui/loader/LoaderView.h"

#include "engine/time/Clock.h"

#include <cmath>
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayer.h"

namespace Game {

void LoaderView::Update() {
    if (!_ring) return;
    // Real time: the ring keeps turning in slow motion and while the game waits on a purchase.
    _angle = std::fmod(_angle - kTurnSpeed * qv::Time::UnscaledDelta(), 360.0f);
    _ring->SetLocalEulerAngles({0, 0, _angle});
}

LoaderView& BuildLoaderView(qv::Scene& scene, qv::GameObject* parent, qv::ui::SpriteLibrary& sprites) {
    qv::GameObject& root = scene.CreateObject("Loader", parent);
    auto& canvas = root.AddComponent<qv::ui::Canvas>();
    // Just under the start-up cover, which hides it while the first level loads.
    canvas.SetLayer(qv::ui::UiLayer::Loader - 1);
    auto& rect = root.AddComponent<qv::ui::RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    auto& group = root.AddComponent<qv::ui::CanvasGroup>();

    qv::GameObject& dim = root.CreateChild("Dim");
    auto& dimRect = dim.AddComponent<qv::ui::RectTransform>();
    dimRect.SetAnchors({0, 0}, {1, 1});
    dimRect.SetSizeDelta({0, 0});
    auto& dimImage = dim.AddComponent<qv::ui::Image>();
    dimImage.SetColor({0.08f, 0.04f, 0.18f, 0.55f});  // the kit's dark violet, see-through

    qv::GameObject& ring = root.CreateChild("Ring");
    auto& ringRect = ring.AddComponent<qv::ui::RectTransform>();
    ringRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    ringRect.SetSizeDelta({220, 220});
    auto& ringImage = ring.AddComponent<qv::ui::Image>();
    ringImage.SetSprite(sprites.Get("loader"));
    ringImage.SetPreserveAspect(true);
    ringImage.SetRaycastTarget(false);

    auto& view = root.AddComponent<LoaderView>();
    view.SetCanvasGroup(&group);
    view.SetRing(&ring);
    view.HideImmediately();
    return view;
}

}  // namespace Game
