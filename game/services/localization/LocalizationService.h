#pragma once
// The game's texts in the player's language, from one table of ids and their English, Japanese and Korean
// texts, and the interface labels that show them.
//
//     Game::LocalizationService texts{textViews, buttonViews, legacyViews, environment};  // by the container
//     std::string caption = fmt::format(fmt::runtime(texts.GetLocalizedText("LevelFormat")), level + 1);
//
// The table is the settings asset "settings/Localization.json", `{"Lines": ["id;EN;JP;KO", ...]}`: its lines
// joined by line feeds make the text, one line a text, fields split at ";", in the order id, EN, JP, KO.
// Line 0 is a header. Without that asset, the plain text "texts/Localization.txt" is the table's text.
// "\n" in a field is a line break; nothing is trimmed or quoted, and a
// carriage return stays part of its line. A line with an empty id is skipped; the first of two lines with
// one id wins and the second is logged as an error. A table that cannot be read is logged and the texts read
// before the failure are kept.
//
// The language is chosen once: the environment's (the device's, or `--language`) in every build; a
// pre-production build may have the developer's A/B value choose instead (ChooseLanguage). A text missing
// in Japanese or Korean falls back to the English one, and an id the table does not hold gives the empty
// text; each is logged as an error once, so the gap is found and the game goes on.
//
// Lifetime: reads the table and fills the labels it is given when it is built; labels made later ask
// GetLocalizedText themselves. Holds the three label lists for its whole life.
#include "engine/core/GameEnvironment.h"
#include "engine/serialization/Record.h"
#include "framework/core/ViewCollections.h"
#include "game/services/localization/LocalizedButtonView.h"
#include "game/services/localization/LocalizedTextView.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

/// The table as authored: its lines, in order.
struct LocalizationTable {
    std::vector<std::string> Lines;
    QV_FIELDS(LocalizationTable, Lines);
    /// The lines joined by line feeds, as the table's text.
    std::string Text() const;
};

/// The display language. `Unknown` (no choice made) and `Chinese` read the English column.
QV_ENUM(SystemLanguage, Unknown, English, Japanese, Korean, Chinese);

class LocalizationService {
public:
    static constexpr std::string_view FileName = "Localization";
    static constexpr char LineSeparator = '\n';
    static constexpr char ValuesSeparator = ';';

    struct TextData {
        std::string EN;
        std::string JP;
        std::string KO;
    };

    LocalizationService(Zelmo::ViewList<LocalizedTextView>& textViews, Zelmo::ViewList<LocalizedButtonView>& buttonsViews,
                        Zelmo::ViewList<LegacyLocalizedTextView>& legacyTextViews, const qv::GameEnvironment& environment);
    LocalizationService(const LocalizationService&) = delete;
    LocalizationService& operator=(const LocalizationService&) = delete;

    /// The text of `id` in the current language (see the header comment for gaps).
    std::string GetLocalizedText(const std::string& id);
    /// Fills the three label lists again, text views, then buttons, then plain labels.
    void UpdateTextFields();

    SystemLanguage Language() const { return _language; }
    /// Japanese and Korean are drawn in a regular weight.
    bool ShouldDisableBold() const { return _language == SystemLanguage::Japanese || _language == SystemLanguage::Korean; }
    size_t Count() const { return _localizationDataById.size(); }

    /// Where the table asset lives.
    static std::filesystem::path TablePath();
    /// The same table as plain text, its lines as they stand; read when there is no table asset.
    static std::filesystem::path PlainTablePath();
    /// The table's text; throws naming the file when it cannot be read.
    static std::string ReadTableText();
    /// The language by build: a pre-production build with a developer's A/B value takes it (0 English,
    /// 1 Japanese, 2 Korean, anything else none); every other build takes the device's.
    static SystemLanguage ChooseLanguage(bool isPreProduction, std::optional<int> developerValue, qv::Language device);
    /// Reads a table's text into `into`; duplicates are logged, the first kept. Throws nothing.
    static void ReadTable(std::string_view text, std::map<std::string, TextData, std::less<>>& into);

private:
    template <class List>
    void Push(List& views);
    void Report(const std::string& id, std::string_view what);

    Zelmo::ViewList<LocalizedTextView>& _textViews;
    Zelmo::ViewList<LocalizedButtonView>& _buttonsViews;
    Zelmo::ViewList<LegacyLocalizedTextView>& _legacyTextViews;
    SystemLanguage _language = SystemLanguage::Unknown;
    std::map<std::string, TextData, std::less<>> _localizationDataById;
    std::set<std::string, std::less<>> _reported;  // ids whose gap was logged
};

}  // namespace Game
