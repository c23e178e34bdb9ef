#include "engine/scene/GameObject.h"
#include "game/foundation/components/Switcher.h"
#include "game/foundation/components/UiKit.h"

namespace Game {

namespace {
constexpr qv::Vec2 kTrackSize{200, 108};  // the sprite's own size: its face is the upper 88 units
constexpr float kFaceRaise = 4;           // the face's middle above the track's, over the lip
constexpr float kKnobSize = 88;           // the knob sprite's circle, outline included, is this wide
constexpr int kCircleSize = 80;
constexpr float kGap = 30;
}  // namespace

Switcher& BuildSwitcher(qv::GameObject& parent, const std::string& name, const std::string& label, float labelWidth, qv::Vec2 position) {
    using namespace UiKit;
    qv::GameObject& row = Element(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {labelWidth + kGap + kTrackSize.x, kTrackSize.y}, position).Owner();

    qv::ui::Text& text = Label(row, "Label", label, 46, {labelWidth, kTrackSize.y + 20});
    auto* textRect = text.Owner().GetComponent<qv::ui::RectTransform>();
    textRect->SetAnchors({0, 0.5f}, {0, 0.5f});
    textRect->SetPivot({0, 0.5f});
    textRect->SetAnchoredPosition({0, kFaceRaise});
    text.SetAlignment(qv::ui::Text::HAlign::Left, qv::ui::Text::VAlign::Middle);
    text.SetWrap(true);
    text.SetBestFit(true, 30);

    qv::ui::Image& track = Picture(row, "Track", "switch_track", {1, 0.5f}, {1, 0.5f}, kTrackSize, {0, 0});
    track.SetRaycastTarget(true);  // the track takes the presses
    qv::ui::Image& knob = Picture(track.Owner(), "Knob", "switch_knob", {0.5f, 0.5f}, {0.5f, 0.5f}, {kKnobSize, kKnobSize}, {0, kFaceRaise});

    auto& switcher = track.Owner().AddComponent<Switcher>();
    switcher.SetCircleSize(kCircleSize);
    switcher.SetColors(UiColor(0x43C23B), UiColor(0xB9B1CC));
    switcher.SetParts({track.Owner().GetComponent<qv::ui::RectTransform>(), &track, knob.Owner().GetComponent<qv::ui::RectTransform>(), &text});
    switcher.SetValue(false);
    return switcher;
}

}  // namespace Game
