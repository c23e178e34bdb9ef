/*
 * Builds the objects of the avatar row in code and hands the finished parts to their views.
 * BuildAvatar makes one portrait with its bar and its two tweens; BuildMonstersAvatarsViews makes
 * the row, fills it with avatars and gives the layout their rects. Both the row's area and its
 * avatars are left inactive, and MonstersAvatarsRootController turns the area on when it is
 * constructed.
 */
#include "game/features/monstersavatars/MonstersAvatarsLayout.h"

#include "engine/ui/SafeArea.h"
#include "framework/animation/TweenScale.h"
#include "game/features/monstersavatars/MonsterAvatarView.h"
#include "game/foundation/components/UiKit.h"

namespace Game {

namespace {

constexpr float kAvatarSize = 150;

// The avatar is two nested objects: the outer one carries the view and the show tween, the inner
// body carries the pictures and the heal's pop. Keeping the tweens on different objects lets one
// play without touching the other's target.
MonsterAvatarView& BuildAvatar(qv::GameObject& row, int index) {
    using namespace UiKit;
    auto& rect = Element(row, "Avatar" + std::to_string(index), {0, 0.5f}, {0.5f, 0.5f}, {kAvatarSize + 20, kAvatarSize + 60}, {0, 0});
    qv::GameObject& avatar = rect.Owner();
    // The pop of a heal: the whole avatar springs up and back.
    qv::GameObject& body = Stretch(avatar, "Body").Owner();
    Picture(body, "Back", "avatar_back", {0.5f, 1}, {0.5f, 1}, {kAvatarSize, kAvatarSize}, {0, 0});
    // The plate's sprite is a placeholder until SetAvatarSprite. The portrait is 150 - 22 = 128
    // wide, so the offset of 11 down from the top centres it on the plate; the frame, 8 larger,
    // goes 4 up for the same reason.
    auto& portrait = Picture(body, "Portrait", "avatar_back", {0.5f, 1}, {0.5f, 1}, {kAvatarSize - 22, kAvatarSize - 22}, {0, -11});
    portrait.SetColor(kWhite);
    Picture(body, "Frame", "avatar_frame", {0.5f, 1}, {0.5f, 1}, {kAvatarSize + 8, kAvatarSize + 8}, {0, 4});
    auto& barRect = Element(body, "Health", {0.5f, 0}, {0.5f, 0}, {kAvatarSize - 10, 30}, {0, 8});
    auto& back = Stretch(barRect.Owner(), "Back").Owner().AddComponent<qv::ui::Image>();
    back.SetSprite(Sprites().Get("health_back"));
    back.SetType(qv::ui::Image::Type::Sliced);
    back.SetRaycastTarget(false);
    auto& fill = Stretch(barRect.Owner(), "Fill").Owner().AddComponent<qv::ui::Image>();
    fill.SetSprite(Sprites().Get("health_fill_green"));
    // SetHealthValue moves the bar through the fill amount, so the image has to be of the Filled
    // type; it starts full.
    fill.SetType(qv::ui::Image::Type::Filled);
    fill.SetFillMethod(qv::ui::FillMethod::Horizontal);
    fill.SetFillAmount(1);
    fill.SetRaycastTarget(false);

    auto& pop = body.AddComponent<Zelmo::TweenScale>();
    pop.SetTarget(body);
    pop.SetValue({1, 1.2f});
    pop.SetTimings({0.35f, 0});
    pop.SetEasing(Zelmo::EasingType::Curve);
    // The curve goes from 0 to 1 at 0.3 and back to 0 at 1, so the scale runs 1, 1.2, 1 and the
    // body ends at its normal size.
    pop.SetCurve(Zelmo::AnimationCurve({{0, 0, 0, 9}, {0.3f, 1, 0, 0}, {1, 0, 0, 0}}));

    auto& view = avatar.AddComponent<MonsterAvatarView>();
    view.SetParts(&portrait, &fill, &pop);
    view.SetShowTween(&PopIn(avatar, 0.3f));
    return view;
}

}  // namespace

MonstersAvatarsLayoutView& BuildMonstersAvatarsViews(qv::GameObject& canvas) {
    using namespace UiKit;
    auto& area = Stretch(canvas, "MonstersAvatars");
    area.Owner().AddComponent<qv::ui::SafeArea>();
    // Top right, below the level ribbon (a full row reaches under it), beside the counters' column on the left
    // and above the power bar on the right edge.
    auto& row = Element(area.Owner(), "Row", {1, 1}, {1, 1}, {3 * (kAvatarSize + 20) + 2 * 24, kAvatarSize + 60}, {-30, -340});
    auto& layout = row.Owner().AddComponent<SimpleLayout>();
    layout.SetAlignment(SimpleLayout::LayoutAlignment::Horizontal);
    layout.SetChildAlignment(TextAnchor::MiddleRight);
    layout.SetSpacing(24);
    std::vector<qv::ui::RectTransform*> children;
    for (int i = 0; i < kMonsterAvatarViews; ++i) {
        MonsterAvatarView& view = BuildAvatar(row.Owner(), i);
        children.push_back(view.Owner().GetComponent<qv::ui::RectTransform>());
        view.Owner().SetActive(false);
    }
    // The rects are passed in the order the avatars were built, which is their order in the row.
    layout.SetChildren(children);
    auto& view = area.Owner().AddComponent<MonstersAvatarsLayoutView>();
    view.SetLayout(&layout);
    area.Owner().SetActive(false);
    return view;
}

}  // namespace Game
