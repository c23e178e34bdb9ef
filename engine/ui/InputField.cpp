/*
 * Runs a single-line text field from polled input. While focused, each Update checks for touches
 * that end the focus, then applies typed characters, Backspace and Return in that order, and
 * finally places the caret from the text's measured width. Edits go through SetValue, which keeps
 * the limit, refreshes the view and signals changes.
 */
#include "engine/ui/InputField.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace qv::ui {

void InputField::SetValue(std::string utf8) {
    if (_limit > 0)
        while (Utf8Length(utf8) > _limit) PopUtf8(utf8);
    // Update calls this on every focused tick, so this return keeps onValueChanged quiet while
    // nothing is typed.
    if (utf8 == _value) return;
    _value = std::move(utf8);
    Show();
    onValueChanged.Emit(_value);
}

void InputField::Focus() {
    if (_focused) return;
    _focused = true;
    // Spares the touch that gave focus from counting as one elsewhere in the next Update, which
    // clears the flag.
    _focusedThisTick = true;
    _blink = 0;
    _input.SetWantsTextInput(true);
    Show();
}

void InputField::Blur() {
    // Disabling a field that has no focus must not switch off text input that another field asked
    // for.
    if (!_focused) return;
    _focused = false;
    _input.SetWantsTextInput(false);
    Show();
}

void InputField::OnPointerClick(const PointerEvent&) { Focus(); }

void InputField::Show() {
    // Rich text is turned off first so that typed markup shows as plain characters.
    if (Text* text = _textView.Get()) text->SetRichText(false), text->SetText(_value);
}

void InputField::Update() {
    if (!_focused) {
        if (Image* caret = _caret.Get()) caret->SetColor(Vec4(Vec3(caret->Color()), 0));
        return;
    }
    // A touch that begins anywhere but on this field's own tap drops focus.
    bool touchedElsewhere = false;
    for (const Touch& t : _input.Touches())
        if (t.phase == TouchPhase::Began && !_focusedThisTick) touchedElsewhere = true;
    _focusedThisTick = false;
    if (touchedElsewhere) {
        Blur();
        return;
    }
    std::string value = _value;
    for (char32_t c : [&] {
             std::vector<char32_t> cps;
             // Parsing with rich text off serves to split the input into code points; control
             // characters below 0x20, such as tabs and newlines, are dropped.
             for (auto& rc : ParseRichText(_input.Text(), Vec4(1), false))
                 if (rc.codepoint >= 0x20) cps.push_back(rc.codepoint);
             return cps;
         }()) {
        if (_limit > 0 && Utf8Length(value) >= _limit) break;
        AppendUtf8(value, c);
    }
    if (_input.KeyPressed("Backspace")) PopUtf8(value);
    SetValue(std::move(value));
    if (_input.KeyPressed("Return") || _input.KeyPressed("Keypad Enter")) {
        // Handlers get a copy, so one that calls SetValue does not change the string under the
        // others.
        std::string submitted = _value;
        Blur();
        onSubmit.Emit(submitted);
        return;
    }
    // The caret sits after the last character and blinks at 2 Hz.
    _blink += Time::UnscaledDelta();
    Image* caret = _caret.Get();
    Text* text = _textView.Get();
    if (!caret || !text) return;
    auto* caretRect = caret->Owner().GetComponent<RectTransform>();
    auto* textRect = text->Owner().GetComponent<RectTransform>();
    if (!caretRect || !textRect) return;
    // Capping the width stops the caret at the rectangle's edge: left-aligned text 260 wide in a
    // 200-wide rectangle starting at 100 puts it at 304.
    float width = std::min(text->PreferredWidth(), textRect->Size().x);
    UiRect r = textRect->CanvasRect();
    float x = text->PreferredWidth() > 0 ? width : 0;
    float left = text->GetHAlign() == Text::HAlign::Left    ? r.x
                 : text->GetHAlign() == Text::HAlign::Right ? r.x + r.width - width
                                                            : r.x + (r.width - width) * 0.5f;
    caretRect->SetSize(1, text->FontSize());
    caretRect->SetCanvasPosition({left + x + 4, r.y + r.height * 0.5f});
    bool on = std::fmod(_blink, 1.0f) < 0.5f;
    caret->SetColor(Vec4(Vec3(caret->Color()), on ? 1.0f : 0.0f));
}

}  // namespace qv::ui
