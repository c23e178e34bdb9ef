#pragma once
// The log console: the app's log as text on a dark sheet, with a close and a clear button.
//
//     console.AddMessage("[HeroController] no spline\n");   // kept; the oldest lines go past MaxLines
//     console.Show();
//
// Shown and hidden by activating its object. The text keeps at most MaxLines lines, dropping the oldest
// first, so a long session neither grows the text without end nor slows its drawing; the sheet shows the
// newest lines at its foot.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "framework/signals/Signal.h"
#include "game/foundation/components/SimpleButton.h"

#include <deque>
#include <string>

namespace Game {

class DebugConsoleView : public qv::Component {
public:
    static constexpr size_t MaxLines = 200;

    void SetParts(qv::ui::Text* text, SimpleButton* close, SimpleButton* clear);
    /// Appends `text`; its line breaks end lines.
    void AddMessage(std::string_view text);
    void ClearText();
    const std::string& Text() const { return _shown; }
    size_t LineCount() const { return _lines.size() + (_open.empty() ? 0 : 1); }
    void Show() { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }
    bool IsShown() const { return Owner().ActiveSelf(); }

    Zelmo::Signal<>& CloseClicked() { return _closeClicked; }
    Zelmo::Signal<>& ClearClicked() { return _clearClicked; }

private:
    void Redraw();
    void OnClose() { _closeClicked.Invoke(); }
    void OnClear() { _clearClicked.Invoke(); }

    qv::Handle<qv::ui::Text> _text;
    qv::Handle<SimpleButton> _closeButton, _clearButton;
    std::deque<std::string> _lines;  // ended lines, oldest first
    std::string _open;               // the line still being written
    std::string _shown;
    Zelmo::Signal<> _closeClicked, _clearClicked;
};

}  // namespace Game
