/*
 * Joins log text into lines and rewrites the whole shown text after each change; the buttons only
 * raise signals, so hiding and clearing are left to whoever listens.
 */
#include "game/devtools/DebugConsoleView.h"

namespace Game {

void DebugConsoleView::SetParts(qv::ui::Text* text, SimpleButton* close, SimpleButton* clear) {
    _text = text;
    _closeButton = close;
    _clearButton = clear;
    if (close) close->Clicked().AddListener({this, &DebugConsoleView::OnClose});
    if (clear) clear->Clicked().AddListener({this, &DebugConsoleView::OnClear});
    Redraw();
}

void DebugConsoleView::AddMessage(std::string_view text) {
    size_t start = 0;
    for (size_t end = text.find('\n'); end != std::string_view::npos; start = end + 1, end = text.find('\n', start)) {
        // A tail without a line break waits in _open for the next message: "a\nb" and then "c\n"
        // give the lines "a" and "bc".
        _open.append(text.substr(start, end - start));
        _lines.push_back(std::move(_open));
        // A moved-from string has an unspecified value, so it is emptied before reuse.
        _open.clear();
    }
    _open.append(text.substr(start));
    while (LineCount() > MaxLines) _lines.pop_front();
    Redraw();
}

void DebugConsoleView::ClearText() {
    _lines.clear();
    _open.clear();
    Redraw();
}

void DebugConsoleView::Redraw() {
    _shown.clear();
    for (const std::string& line : _lines) {
        _shown += line;
        _shown += '\n';
    }
    _shown += _open;
    if (auto* text = _text.Get()) text->SetText(_shown);
}

}  // namespace Game
