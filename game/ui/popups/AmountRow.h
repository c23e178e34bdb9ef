#pragma once
// Centres an amount and its icon as one row, whatever the amount's width: "1.5K" and its gem stay together
// in the middle of the row's element. Runs in each layout pass.
//
//     auto& row = rowObject.AddComponent<Game::AmountRow>();
//     row.SetParts(&amountText, &gemIconRect, 12);
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Game {

class AmountRow : public qv::Component, public qv::ui::LayoutController {
public:
    /// `spacing`: reference units between the amount and the icon. The icon's width is its rectangle's.
    void SetParts(qv::ui::Text* amount, qv::ui::RectTransform* icon, float spacing);
    void ApplyLayout() override;

private:
    qv::Handle<qv::ui::Text> _amount;
    qv::Handle<qv::ui::RectTransform> _icon;
    float _spacing = 0;
};

}  // namespace Game
