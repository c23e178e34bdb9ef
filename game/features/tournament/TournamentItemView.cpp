/*
 * Writes a participant's values into the row's parts, which SetParts has to supply first. Each
 * setter looks up its part and does nothing when it is not there, so a row may be built without
 * some of them.
 */
#include "game/features/tournament/TournamentItemView.h"

#include "engine/scene/GameObject.h"

#include <fmt/format.h>

namespace Game {

namespace {

// A missing part reads as an empty string, the same as a label with no text.
std::string TextOf(const qv::Handle<qv::ui::Text>& text) { return text ? text->GetText() : std::string(); }

}  // namespace

void TournamentItemView::SetParts(const Parts& parts) {
    _starsPrefix = parts.StarsPrefix;
    _index = parts.Index;
    _name = parts.Name;
    _rewardImage = parts.RewardImage;
    _rewardText = parts.RewardText;
    _starsText = parts.StarsText;
    _mark = parts.Mark;
    _background = parts.Background;
    // A player's name is typed: "<color>" in it is text.
    if (qv::ui::Text* name = _name.Get()) name->SetRichText(false);
}

// The place is shown as given, so callers pass it 1-based.
void TournamentItemView::SetIndex(int place) {
    if (qv::ui::Text* index = _index.Get()) index->SetText(fmt::format("#{}", place));
}

void TournamentItemView::SetName(const std::string& name) {
    if (qv::ui::Text* text = _name.Get()) text->SetText(name);
}

void TournamentItemView::SetBigReward(const qv::ui::Sprite& sprite) {
    if (qv::ui::Image* image = _rewardImage.Get()) {
        image->SetSprite(sprite);
        image->SetPreserveAspect(true);
        image->Owner().SetActive(true);
    }
    if (qv::ui::Text* text = _rewardText.Get()) text->Owner().SetActive(false);
}

// Turns the amount back on if SetBigReward had hidden it; the picture is not touched.
void TournamentItemView::SetRewardText(int64_t amount, const Zelmo::LongFormatter& formatter) {
    if (qv::ui::Text* text = _rewardText.Get()) {
        text->Owner().SetActive(true);
        text->SetText(formatter.Format(amount));
    }
}

// The prefix is joined in at each call: "<sprite=0>" and 12 give "<sprite=0>12", a picture
// followed by the number.
void TournamentItemView::SetStarsText(int stars) {
    if (qv::ui::Text* text = _starsText.Get()) text->SetText(fmt::format("{}{}", _starsPrefix, stars));
}

void TournamentItemView::SetColor(qv::Vec4 background, qv::Vec4 mark) {
    if (qv::ui::Image* image = _background.Get()) image->SetColor(background);
    if (qv::ui::Image* image = _mark.Get()) image->SetColor(mark);
}

std::string TournamentItemView::IndexText() const { return TextOf(_index); }
std::string TournamentItemView::NameText() const { return TextOf(_name); }
std::string TournamentItemView::RewardText() const { return TextOf(_rewardText); }
std::string TournamentItemView::StarsText() const { return TextOf(_starsText); }

}  // namespace Game
