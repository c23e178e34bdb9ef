/*
 * Chooses the language, loads the text table and fills the labels, all within the constructor. The
 * table's text goes from ReadTableText through ReadTable into a map by id; GetLocalizedText then
 * answers from that map, for outside callers and for Push, which hands the results to the views.
 * The language must be set before the first push, since each lookup picks its column by it. When
 * loading fails the map stays empty, so lookups give empty texts and the labels keep what was
 * authored.
 */
#include "game/services/localization/LocalizationService.h"

#include "engine/assets/AssetPaths.h"
#include "engine/core/Log.h"
#include "game/foundation/abtest/ABMenu.h"
#include "game/foundation/core/App.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace Game {

namespace {

// Keeps empty parts, so columns hold their positions: "a;;b" gives "a", "" and "b". An empty text
// gives one empty part, never none.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::string UnescapeLineBreaks(std::string line) {
    // The search resumes one past the line feed just written, as two characters became one.
    for (size_t at = line.find("\\n"); at != std::string::npos; at = line.find("\\n", at + 1)) line.replace(at, 2, "\n");
    return line;
}

}  // namespace

LocalizationService::LocalizationService(Zelmo::ViewList<LocalizedTextView>& textViews,
                                         Zelmo::ViewList<LocalizedButtonView>& buttonsViews,
                                         Zelmo::ViewList<LegacyLocalizedTextView>& legacyTextViews,
                                         const qv::GameEnvironment& environment)
    : _textViews(textViews), _buttonsViews(buttonsViews), _legacyTextViews(legacyTextViews) {
    // The developer's value exists once the A/B menu has been shown; until then a pre-production build takes
    // the device's language too.
    std::optional<int> developerValue;
    if (const ABModel* values = ABMenu::Model()) developerValue = values->GetValue(ABVariables::Language);
    _language = ChooseLanguage(App::IsPreProductionVersion(), developerValue, environment.language);
    try {
        ReadTable(ReadTableText(), _localizationDataById);
    } catch (const std::exception& e) {
        qv::Log::Error("Failed to parse Localization.csv:\n{}", e.what());
    }
    UpdateTextFields();
}

std::filesystem::path LocalizationService::TablePath() { return qv::AssetPath("settings/" + std::string(FileName) + ".json"); }

std::filesystem::path LocalizationService::PlainTablePath() { return qv::AssetPath("texts/" + std::string(FileName) + ".txt"); }

std::string LocalizationService::ReadTableText() {
    const auto table = TablePath();
    // The asset wins when both files exist. With neither, the asset is still the one asked for, so
    // the error concerns it and not the plain text.
    if (std::filesystem::exists(table) || !std::filesystem::exists(PlainTablePath()))
        return qv::ReadRecordFile<LocalizationTable>(table).Text();
    std::ifstream in(PlainTablePath(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Streaming the buffer does not touch the state of `in`, so this catches a file that failed to
    // open; an empty file passes and gives an empty text.
    if (!in && !in.eof()) throw std::runtime_error("cannot read " + PlainTablePath().string());
    return text.str();
}

std::string LocalizationTable::Text() const {
    std::string text;
    for (size_t i = 0; i < Lines.size(); ++i) {
        // Separators go between lines only, so ReadTable splits the text back into the same lines,
        // without an extra empty one at the end.
        if (i > 0) text += LocalizationService::LineSeparator;
        text += Lines[i];
    }
    return text;
}

SystemLanguage LocalizationService::ChooseLanguage(bool isPreProduction, std::optional<int> developerValue,
                                                   qv::Language device) {
    if (isPreProduction && developerValue) {
        switch (*developerValue) {
            case 0: return SystemLanguage::English;
            case 1: return SystemLanguage::Japanese;
            case 2: return SystemLanguage::Korean;
            // An unlisted value does not fall through to the device's language: 7 gives Unknown,
            // which reads the English column.
            default: return SystemLanguage::Unknown;
        }
    }
    // Comes before the device's language, so a Chinese build ignores that, but after the
    // developer's value.
    if (App::IsChineseVersion) return SystemLanguage::Chinese;
    switch (device) {
        case qv::Language::JP: return SystemLanguage::Japanese;
        case qv::Language::KO: return SystemLanguage::Korean;
        case qv::Language::EN: break;
    }
    return SystemLanguage::English;
}

void LocalizationService::ReadTable(std::string_view text, std::map<std::string, TextData, std::less<>>& into) {
    const auto lines = Split(text, LineSeparator);
    for (size_t i = 1; i < lines.size(); ++i) {
        // Unescaping comes after the split into lines; done earlier, a break inside a text would
        // start a new row.
        auto fields = Split(UnescapeLineBreaks(lines[i]), ValuesSeparator);
        // Pads short rows so the indexing below stays in range: "Play;Go" gets empty Japanese and
        // Korean texts, which later fall back to "Go". Fields past the fourth are ignored.
        fields.resize(std::max<size_t>(fields.size(), 4));
        if (fields[0].empty()) continue;
        if (into.contains(fields[0])) {
            qv::Log::Error("Localization id \"{}\" is already registered.", fields[0]);
            continue;
        }
        into.emplace(fields[0], TextData{fields[1], fields[2], fields[3]});
    }
}

std::string LocalizationService::GetLocalizedText(const std::string& id) {
    auto found = _localizationDataById.find(id);
    if (found == _localizationDataById.end()) {
        Report(id, "is not in the table");
        return {};
    }
    const TextData& data = found->second;
    const std::string* text = &data.EN;
    if (_language == SystemLanguage::Japanese) text = &data.JP;
    else if (_language == SystemLanguage::Korean) text = &data.KO;
    // Only a gap that English can fill is reported here; when English is empty too, the empty text
    // is returned without a log entry.
    if (text->empty() && !data.EN.empty()) {
        Report(id, "has no text in " + std::string(qv::EnumName(_language)) + "; English is shown");
        return data.EN;
    }
    return *text;
}

void LocalizationService::Report(const std::string& id, std::string_view what) {
    // The set is keyed by id alone, so repeated lookups and refreshes log an id once.
    if (_reported.insert(id).second) qv::Log::Error("[LocalizationService] Localization id \"{}\" {}.", id, what);
}

template <class List>
void LocalizationService::Push(List& views) {
    for (auto* view : views) {
        if (!view) continue;
        std::string text = GetLocalizedText(view->Id());
        if (text.empty()) continue;  // left as authored
        view->SetText(std::move(text), ShouldDisableBold());
    }
}

void LocalizationService::UpdateTextFields() {
    Push(_textViews);
    Push(_buttonsViews);
    Push(_legacyTextViews);
}

}  // namespace Game
