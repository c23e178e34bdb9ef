#pragma once
// The developer's A/B menu: one row a variable, each with its value between -1 and 10 and a button either
// side, and a confirm button that stores the values and closes the menu. It sits, hidden, in the start-up
// scene; a caller that wants the developer's choice shows it and waits:
//
//     co_await menu.ShowAsync();                        // ends once confirm was pressed
//     int ads = Game::ABMenu::Model()->GetValue(Game::ABVariables::InGameAds);
//
// Model() holds the developer values from the first show on (none before: readers take every variable as 0)
// and lives for the process; the values are saved under "ABModel" each time the menu closes. Showing the menu
// again refreshes its rows from the stored values.
//
// Lifetime: the routine ShowAsync returns runs on the caller's object (hiding the menu ends no routine of its
// caller's); it ends too when the menu is destroyed. The store given to SetStore must outlive the process's
// use of Model().
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "game/foundation/abtest/ABModel.h"
#include "game/foundation/abtest/ABVariables.h"
#include "game/foundation/components/HidableObject.h"
#include "game/foundation/components/SimpleButton.h"
#include "game/foundation/components/TextButton.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {
class PreferencesStore;
class Scene;
}  // namespace qv

namespace Game {

/// One row of the menu: the variable's name in words, its value, and a button to lower and to raise it.
class ABMenuItem : public qv::Component {
public:
    static constexpr int MinValue = -1;
    static constexpr int MaxValue = 10;

    struct Parts {
        qv::ui::Text* Name = nullptr;
        qv::ui::Text* Value = nullptr;
        TextButton* Left = nullptr;
        TextButton* Right = nullptr;
    };
    /// Set before the object is first activated.
    void SetParts(const Parts& parts);

    /// Stores the variable and shows its name with a blank before each capital that follows a small letter.
    void SetNameText(ABVariables variable);
    /// Stores the value as Counter and shows it.
    void SetValue(int value);
    int Counter() const { return _counter; }
    ABVariables Variable() const { return _variable; }

    /// "TournamentNoCooldown" reads "Tournament No Cooldown".
    static std::string SpacedName(std::string_view memberName);

protected:
    void OnCreate() override;

private:
    void OnLeftClicked();
    void OnRightClicked();

    qv::Handle<qv::ui::Text> _nameText;
    qv::Handle<qv::ui::Text> _valueText;
    qv::Handle<TextButton> _leftButton;
    qv::Handle<TextButton> _rightButton;
    int _counter = 0;
    ABVariables _variable = ABVariables::TournamentNoCooldown;
};

class ABMenu : public HidableObject {
public:
    /// Builds one row inside the container and returns it.
    using ItemTemplate = std::function<ABMenuItem&(qv::GameObject& container)>;
    struct Parts {
        ItemTemplate Item;
        SimpleButton* Confirm = nullptr;
        qv::GameObject* Container = nullptr;
    };
    /// Set before the object is first activated.
    void SetParts(Parts parts);
    /// Where the developer values are loaded from and saved; required before ShowAsync.
    void SetStore(qv::PreferencesStore* store) { _store = store; }

    /// Shows the menu with a row for every variable at its stored value; the routine ends when the menu
    /// closes. Throws std::logic_error without a store.
    qv::Routine ShowAsync();
    /// Writes every row's value into Model(), saves it and closes the menu.
    void Hide();
    bool IsClosed() const { return _isClosed; }
    const std::vector<qv::Handle<ABMenuItem>>& Items() const { return _items; }

    /// The developer values; null until a menu is first shown.
    static ABModel* Model();
    static void ResetForNewProcess();

protected:
    void OnCreate() override;

private:
    static qv::Routine Showing(qv::Handle<ABMenu> self);
    void Open();

    ItemTemplate _itemTemplate;
    qv::Handle<SimpleButton> _confirmButton;
    qv::Handle<qv::GameObject> _container;
    qv::PreferencesStore* _store = nullptr;
    std::vector<qv::Handle<ABMenuItem>> _items;
    bool _isClosed = false;
};

/// Builds the menu, hidden, in a canvas of its own at interface `layer` under `parent` (top-level when null),
/// keeping its values in `store`.
ABMenu& BuildABMenu(qv::Scene& scene, int layer, qv::PreferencesStore* store, qv::GameObject* parent = nullptr);
/// The menu's row template.
ABMenuItem& BuildABMenuItem(qv::GameObject& container);

}  // namespace Game
