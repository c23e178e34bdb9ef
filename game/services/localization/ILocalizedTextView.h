#pragma once
// A piece of interface text that follows the player's language: it names its text in the localisation table,
// and the localisation service hands it the translation.
//
//     for (ILocalizedTextView* view : views)
//         if (auto text = localization.GetLocalizedText(view->Id()); !text.empty()) view->SetText(text, false);
#include <string>

namespace qv {
class GameObject;
}

namespace Game {

class ILocalizedTextView {
public:
    virtual ~ILocalizedTextView() = default;
    /// The id of the text in the localisation table.
    virtual const std::string& Id() const = 0;
    virtual qv::GameObject& SceneObject() const = 0;
    /// Shows `text`. `shouldDisableBold` asks for a regular weight (Japanese and Korean read better so).
    virtual void SetText(std::string text, bool shouldDisableBold) = 0;
};

}  // namespace Game
