#include "game/ui/popups/MonsterPreviewLayout.h"

#include "game/ui/popups/PopupKit.h"

namespace Game {

MonsterPreviewView& BuildMonsterPreviewView(qv::GameObject& parent, qv::ui::SpriteLibrary& sprites, qv::Vec2 position) {
    using namespace PopupKit;
    auto& root = Element(parent, "MonsterPreview", {0.5f, 0.5f}, {260, 340}, position);
    auto& card = Picture(root.Owner(), "Card", sprites, "panel_inner", {260, 340}, {0, 0});
    card.SetPreserveAspect(false);

    // What is still to be won stays a dark shape; the won part fills it from the bottom in colour.
    auto& silhouette = Picture(root.Owner(), "Silhouette", sprites, "avatar_back", {236, 236}, {0, 36});
    silhouette.SetColor({0.62f, 0.52f, 1.0f, 0.95f});
    silhouette.SetGrayscale(1);
    silhouette.SetBrightness(0.55f);
    auto& picture = Picture(root.Owner(), "Picture", sprites, "avatar_back", {236, 236}, {0, 36});
    picture.SetType(qv::ui::Image::Type::Filled);
    picture.SetFillMethod(qv::ui::FillMethod::Vertical);
    picture.SetFillOrigin(0);
    picture.SetFillAmount(0);
    // The lock sits over the picture's corner.
    Picture(root.Owner(), "Lock", sprites, "icon_lock", {70, 70}, {104, 142});

    auto& percent = Label(root.Owner(), "Percent", "0%", 74, {240, 90}, {0, -116}, Gold);

    auto& view = root.Owner().AddComponent<MonsterPreviewView>();
    view.SetParts({&percent, &picture, &silhouette});
    view.SetSprite(nullptr);
    root.Owner().SetActive(false);
    return view;
}

}  // namespace Game
