/*
 * Edits the developer's A/B values in rows and writes them back to one process-wide ABModel. Open
 * loads the model and fills the rows, the buttons change only a row's own counter, and Hide copies
 * the counters into the model and saves. Until Hide runs, readers of Model() see the stored
 * values, not the ones being edited. ShowAsync's routine waits for the closed flag that Hide sets.
 */
#include "game/foundation/abtest/ABMenu.h"

#include "engine/core/ProcessState.h"
#include "engine/preferences/PreferencesStore.h"
#include "engine/scene/GameObject.h"
#include "game/foundation/storage/StorageUtil.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Game {

namespace {
// The model keeps a plain pointer to the storage, so the two are made and dropped together.
struct ModelSlot {
    std::unique_ptr<StorageUtil> storage;
    std::unique_ptr<ABModel> model;
};
ModelSlot& DeveloperValues() {
    static ModelSlot slot;
    return slot;
}
const int kReset = qv::ProcessState::AddReset("A/B menu values", [] { ABMenu::ResetForNewProcess(); });

bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
}  // namespace

void ABMenuItem::SetParts(const Parts& parts) {
    _nameText = parts.Name;
    _valueText = parts.Value;
    _leftButton = parts.Left;
    _rightButton = parts.Right;
}

void ABMenuItem::OnCreate() {
    if (auto* left = _leftButton.Get()) left->Clicked().AddListener({this, &ABMenuItem::OnLeftClicked});
    if (auto* right = _rightButton.Get()) right->Clicked().AddListener({this, &ABMenuItem::OnRightClicked});
}

std::string ABMenuItem::SpacedName(std::string_view memberName) {
    std::string spaced;
    for (size_t i = 0; i < memberName.size(); ++i) {
        spaced += memberName[i];
        // Only a small letter followed by a capital splits: "InGameAds" gives "In Game Ads", while
        // a run of capitals as in "ABTest" stays whole. Only the letters a-z and A-Z count.
        if (i + 1 < memberName.size() && IsLower(memberName[i]) && IsUpper(memberName[i + 1])) spaced += ' ';
    }
    return spaced;
}

void ABMenuItem::SetNameText(ABVariables variable) {
    _variable = variable;
    if (auto* name = _nameText.Get()) name->SetText(SpacedName(qv::EnumName(variable)));
}

void ABMenuItem::SetValue(int value) {
    _counter = value;
    if (auto* text = _valueText.Get()) text->SetText(std::to_string(value));
}

void ABMenuItem::OnLeftClicked() {
    // The range is kept by the two click handlers, not by SetValue: a stored 12 is shown as 12,
    // the right button leaves it and the left one steps to 11.
    if (_counter > MinValue) SetValue(_counter - 1);
}

void ABMenuItem::OnRightClicked() {
    if (_counter < MaxValue) SetValue(_counter + 1);
}

void ABMenu::SetParts(Parts parts) {
    _itemTemplate = std::move(parts.Item);
    _confirmButton = parts.Confirm;
    _container = parts.Container;
}

ABModel* ABMenu::Model() {
    (void)kReset;
    return DeveloperValues().model.get();
}

void ABMenu::ResetForNewProcess() { DeveloperValues() = {}; }

void ABMenu::OnCreate() {
    if (auto* confirm = _confirmButton.Get()) confirm->Clicked().AddListener({this, &ABMenu::Hide});
}

qv::Routine ABMenu::ShowAsync() { return Showing(this); }

// Static and given a handle by value, so the routine holds no bare pointer to a menu that may be
// destroyed while it waits.
qv::Routine ABMenu::Showing(qv::Handle<ABMenu> self) {
    if (!self) co_return;
    self->Open();
    // The handle is tested first, because _isClosed can be read only while the menu exists.
    co_await qv::Until([self] { return !self || self->_isClosed; });
}

void ABMenu::Open() {
    if (!_store) throw std::logic_error("ABMenu: no preferences store to keep the values in");
    _isClosed = false;
    ShowImmediately();
    ModelSlot& slot = DeveloperValues();
    if (!slot.model) {
        slot.storage = std::make_unique<StorageUtil>(*_store);
        slot.model = std::make_unique<ABModel>(*slot.storage);
    }
    // Loaded at each show, not just the first, so a stored list replaces values changed in memory
    // but never saved.
    slot.model->LoadState();

    const auto names = EnumNames(ABVariables{});
    qv::GameObject* container = _container.Get();
    for (size_t i = 0; i < names.size(); ++i) {
        // The position serves as the variable's number, which needs an enumeration that counts
        // from 0 without gaps.
        const auto variable = static_cast<ABVariables>(i);
        // Rows are reused by position, so a second show adds no duplicates; a destroyed row is
        // rebuilt in its old slot.
        ABMenuItem* item = i < _items.size() ? _items[i].Get() : nullptr;
        if (!item) {
            if (!container || !_itemTemplate) throw std::logic_error("ABMenu: no item template or container");
            item = &_itemTemplate(*container);
            if (i < _items.size())
                _items[i] = item;
            else
                _items.emplace_back(item);
        }
        item->SetNameText(variable);
        item->SetValue(slot.model->GetValue(variable));
    }
}

void ABMenu::Hide() {
    // Without a first show there is no model, and hiding only closes the menu.
    if (ABModel* model = Model()) {
        for (const auto& handle : _items) {
            ABMenuItem* item = handle.Get();
            if (!item) continue;
            // A stored list may lack a variable (an older save): the row the developer set is kept all the same,
            // rather than dropped by an update that finds no entry.
            const bool listed = std::any_of(model->StateData.begin(), model->StateData.end(),
                                            [item](const ABData& data) { return data.Variable == item->Variable(); });
            if (!listed) model->StateData.push_back({item->Variable(), item->Counter()});
            model->UpdateState(item->Variable(), item->Counter());
        }
        model->SaveState();
    }
    // Set after the values are saved, so a caller waiting on ShowAsync finds them in Model() when
    // it goes on.
    _isClosed = true;
    HideImmediately();
}

}  // namespace Game
