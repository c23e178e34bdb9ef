// The text table, the language choice, the labels it fills and the row layout.
#include "engine/assets/AssetPaths.h"
#include "engine/ui/Canvas.h"
#include "game/services/localization/DeviceUtil.h"
#include "game/services/localization/LocalizationService.h"
#include "game/services/localization/SimpleLayout.h"
#include "tests/game/services/ServicesFakes.h"

#include <fstream>
#include <set>
#include <sstream>

namespace Game::test::services {
namespace {

using Table = std::map<std::string, LocalizationService::TextData, std::less<>>;

// Parses into a fresh map on every call, so entries from one text never leak into the next check.
// Anything the reader logs ends up in the fixture's errors, which the tests count.
Table Read(std::string_view text) {
    Table table;
    LocalizationService::ReadTable(text, table);
    return table;
}

TEST_F(ServicesFixture, TheTableIsCutIntoLinesAndFieldsAsWritten) {
    const Table table = Read(
        "id;EN;JP;KO\n"
        "Play;Play;プレイ;플레이\n"
        "Two;One\\nTwo\n"            // a line break in the English text; no other languages
        "Empty;Hi;;\n"
        "Many;a;b;c;d;e\n"          // fields after the fourth are ignored
        ";orphan;x;y\n"             // no id: skipped
        "\n"
        "Crlf;a;b;c\r\n"            // the carriage return stays with the last field
        "Play;Again;x;y\n");        // a second line with one id: the first wins
    // Five ids survive: Play, Two, Empty, Many and Crlf. The header, the blank line, the line
    // without an id and the second Play add nothing.
    ASSERT_EQ(table.size(), 5u);
    EXPECT_EQ(table.at("Play").JP, "プレイ");
    // The C++ literal holds a backslash followed by the letter n, as a table file would; the
    // reader turns that pair into a real line break.
    EXPECT_EQ(table.at("Two").EN, "One\nTwo");
    // A line that ends early leaves its remaining languages empty instead of being dropped. The
    // lookup relies on that emptiness to notice a gap and fall back to English.
    EXPECT_EQ(table.at("Two").KO, "");
    EXPECT_EQ(table.at("Many").KO, "c");
    EXPECT_EQ(table.at("Crlf").KO, "c\r");
    EXPECT_EQ(table.at("Play").EN, "Play");
    // The one error belongs to the repeated id. Short lines, long lines, blank lines and lines
    // without an id all pass silently, so adding a log for one of them would break this count.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Localization id \"Play\" is already registered."), std::string::npos);
    // The header is skipped even when no line break follows it, so a table of titles alone yields
    // no entry named "id".
    EXPECT_TRUE(Read("id;EN;JP;KO").empty());
}

TEST_F(ServicesFixture, TheLanguageComesFromTheDeviceOrADevelopersValue) {
    struct Case {
        bool preProduction;
        std::optional<int> developer;
        qv::Language device;
        SystemLanguage expected;
    };
    // The developer's number counts in pre-production only, where 2 gives Korean. A number outside
    // the known ones, such as 5 or -1, gives Unknown and does not fall back to the Japanese
    // device; having no number at all does fall back to it.
    for (const Case& c : {Case{false, std::nullopt, qv::Language::JP, SystemLanguage::Japanese},
                          Case{false, std::nullopt, qv::Language::KO, SystemLanguage::Korean},
                          Case{false, std::nullopt, qv::Language::EN, SystemLanguage::English},
                          Case{false, 1, qv::Language::EN, SystemLanguage::English},  // only pre-production asks it
                          Case{true, 2, qv::Language::EN, SystemLanguage::Korean},
                          Case{true, 5, qv::Language::JP, SystemLanguage::Unknown},
                          Case{true, -1, qv::Language::JP, SystemLanguage::Unknown},
                          Case{true, std::nullopt, qv::Language::JP, SystemLanguage::Japanese}})
        EXPECT_EQ(LocalizationService::ChooseLanguage(c.preProduction, c.developer, c.device), c.expected)
            << c.preProduction << " " << c.developer.value_or(-99);
    EXPECT_FALSE(DeviceUtil::IsSlowDevice());
}

// Points the engine's assets root at a temporary folder and builds the service over labels the
// test makes itself. The usual order is table, labels, lists, then Start, because constructing the
// service is what fills the labels.
struct LocalizationServiceTest : ServicesFixture {
    LocalizationServiceTest() : savedRoot(qv::AssetsRoot()) {
        std::filesystem::create_directories(folder / "assets" / "settings");
        qv::SetAssetsRoot(folder / "assets");
    }
    // The root is shared beyond this fixture, so it is put back for whichever test runs next in
    // the same process.
    ~LocalizationServiceTest() override { qv::SetAssetsRoot(savedRoot); }

    /// Writes the table asset, one JSON text a line of `text`.
    void WriteTable(std::string_view text) {
        std::string json = "{\"Lines\": [";
        std::istringstream lines{std::string(text)};
        bool first = true;
        // The flag is cleared in the loop's step, after the body, so a comma goes before every
        // entry but the first. A final line break in the text adds no empty entry, since getline
        // stops there.
        for (std::string line; std::getline(lines, line); first = false) {
            json += first ? "\"" : ", \"";
            // Backslashes are doubled so that the two characters backslash and n survive the JSON
            // parser and reach the table reader as written. Left single, JSON itself would decode
            // them to a real line break inside a table line.
            for (char c : line) json += c == '\\' ? std::string("\\\\") : c == '"' ? std::string("\\\"") : std::string(1, c);
            json += "\"";
        }
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before Start reads it.
        std::ofstream(folder / "assets" / "settings" / "Localization.json") << json << "]}";
    }

    // Sets the language first, then constructs the service, which reads the table and fills the
    // listed labels at once. Calling it again replaces the service, so a reference returned by an
    // earlier call must not be used afterwards.
    LocalizationService& Start(qv::Language language) {
        environment.language = language;
        service = std::make_unique<LocalizationService>(titles, buttons, plain, environment);
        return *service;
    }

    template <class View>
    View& MakeLabel(const char* id, const char* authored) {
        auto& object = world.CreateObject(id);
        // The text component has to be on the object by the time the view sets a text; without it
        // SetText throws, as the last check of the button test shows.
        object.AddComponent<qv::ui::Text>().SetText(authored);
        auto& view = object.AddComponent<View>();
        view.SetId(id);
        return view;
    }

    std::filesystem::path savedRoot;
    qv::GameEnvironment environment;
    Zelmo::ViewList<LocalizedTextView> titles;
    Zelmo::ViewList<LocalizedButtonView> buttons;
    Zelmo::ViewList<LegacyLocalizedTextView> plain;
    // Declared last so that it is destroyed first, while the lists and the environment it was
    // given still exist.
    std::unique_ptr<LocalizationService> service;
};

// Retry has no Korean text, which gives the fallback test its gap. Body carries a written
// backslash and n, which must come out as a line break.
constexpr std::string_view kTable =
    "id;EN;JP;KO\n"
    "Play;Play;プレイ;플레이\n"
    "Retry;Retry;再試行;\n"
    "Body;Check it\\nand try again.;確認して;확인\n";

TEST_F(LocalizationServiceTest, FillsTheLabelsInTheDevicesLanguage) {
    WriteTable(kTable);
    auto& title = MakeLabel<LocalizedTextView>("Play", "authored");
    auto& body = MakeLabel<LegacyLocalizedTextView>("Body", "authored");
    auto& missing = MakeLabel<LocalizedTextView>("Nowhere", "kept");
    // The lists must be complete before Start. A label added later would not be reached by the
    // fill done during construction.
    titles = {&title, &missing};
    plain = {&body};
    EXPECT_EQ(title.Text(), std::nullopt);  // never set yet

    auto& texts = Start(qv::Language::EN);
    EXPECT_EQ(title.Text(), "PLAY");  // titles are upper case
    EXPECT_EQ(body.Text(), "Check it\nand try again.");
    EXPECT_EQ(missing.Text(), std::nullopt);  // an id the table lacks leaves the label as authored
    EXPECT_FALSE(title.IsBoldDisabled());
    // English keeps the bold style; the next test shows the other branch.
    EXPECT_EQ(title.Owner().GetComponent<qv::ui::Text>()->GetFontStyle(), qv::ui::FontStyle::Bold);
    // The lookup returns the text as the table has it. Upper case is applied by the title label,
    // so other callers still get "Play".
    EXPECT_EQ(texts.GetLocalizedText("Play"), "Play");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"Nowhere\""), std::string::npos);
}

TEST_F(LocalizationServiceTest, JapaneseAndKoreanAreDrawnRegularAndGapsFallBackToEnglish) {
    WriteTable(kTable);
    auto& title = MakeLabel<LocalizedTextView>("Retry", "authored");
    titles = {&title};
    auto& texts = Start(qv::Language::KO);
    EXPECT_EQ(texts.GetLocalizedText("Play"), "플레이");
    EXPECT_EQ(title.Text(), "RETRY");  // no Korean text: English, with one error to find the gap
    // The style follows the chosen language, not the text that ends up on screen: this label shows
    // the English "RETRY" and is still drawn regular because the player's language is Korean.
    EXPECT_TRUE(title.IsBoldDisabled());
    EXPECT_EQ(title.Owner().GetComponent<qv::ui::Text>()->GetFontStyle(), qv::ui::FontStyle::Normal);
    EXPECT_EQ(texts.GetLocalizedText("Retry"), "Retry");
    // Retry has been looked up twice by now, once for the label and once directly, yet the gap is
    // reported a single time.
    EXPECT_EQ(errors.size(), 1u);
    // This builds a second service over the same files, and the reference held in texts is dead
    // from here on.
    EXPECT_EQ(Start(qv::Language::JP).GetLocalizedText("Retry"), "再試行");
}

TEST_F(LocalizationServiceTest, AMissingTableIsLoggedAndEveryTextIsEmpty) {
    auto& title = MakeLabel<LocalizedTextView>("Play", "authored");
    titles = {&title};
    // No table was written, so construction finds neither the asset nor the plain text file. It
    // must log and carry on, because the game still has to start.
    auto& texts = Start(qv::Language::EN);
    EXPECT_EQ(texts.Count(), 0u);
    EXPECT_EQ(texts.GetLocalizedText("Play"), "");
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("Failed to parse Localization.csv:\n"), std::string::npos);
    // An empty result is not written into the label, so it keeps its authored words and does not
    // go blank.
    EXPECT_EQ(title.Text(), std::nullopt);
}

TEST_F(LocalizationServiceTest, WithoutTheTableAssetAPlainTextTableIsRead) {
    std::filesystem::create_directories(folder / "assets" / "texts");
    // The plain file takes the table as it stands, with no JSON around it and no doubled
    // backslashes.
    std::ofstream(folder / "assets" / "texts" / "Localization.txt") << kTable;
    auto& texts = Start(qv::Language::JP);
    EXPECT_EQ(texts.GetLocalizedText("Play"), "プレイ");
    EXPECT_EQ(texts.GetLocalizedText("Body"), "確認して");
    // Falling back to the plain file is a normal path, not a fault, so nothing may be logged for
    // it.
    EXPECT_TRUE(errors.empty());
}

TEST_F(LocalizationServiceTest, ButtonsTakeTheirCaptionAndALabelNeedsItsTextComponent) {
    WriteTable(kTable);
    auto& object = world.CreateObject("PlayButton");
    auto& label = object.CreateChild("Label").AddComponent<qv::ui::Text>();
    auto& button = object.AddComponent<TextButton>();
    button.SetParts({nullptr, &label, 20, 20});
    auto& view = object.AddComponent<LocalizedButtonView>();
    view.SetId("Play");
    view.SetButton(&button);
    view.SetUpperCase(true);
    buttons = {&view};
    Start(qv::Language::JP);
    // Upper case was asked for, but Japanese has no case, so the caption arrives unchanged.
    EXPECT_EQ(button.Text(), "プレイ");

    auto& bare = world.CreateObject("Bare").AddComponent<LocalizedTextView>();
    bare.SetId("Play");
    // This view is in no list, so the service never touched it. Setting its text directly shows
    // that a missing text component is a programming error that throws, not one that is ignored.
    EXPECT_THROW(bare.SetText("x", false), std::logic_error);
}

TEST(UpperText, CapitalisesEveryCasedScriptAndPassesTheRestThrough) {
    struct Case {
        const char* text;
        const char* upper;
    };
    // The rows cover mappings that a fixed shift of the character code gets wrong. Subtracting
    // 0x20 from ÷ (U+00F7) would give ×, and ÿ (U+00FF) has its capital far away at U+0178. ß
    // grows into two letters, and final ς shares its capital with σ. In the broken row the stray
    // and cut-off bytes pass through untouched while the valid é between them is still raised.
    for (Case c : {Case{"Play again!", "PLAY AGAIN!"}, Case{"crème brûlée à l'œuf", "CRÈME BRÛLÉE À L'ŒUF"},
                   Case{"ÿ ñ ø þ ÷", "Ÿ Ñ Ø Þ ÷"}, Case{"straße", "STRASSE"}, Case{"łódź żółw ğış", "ŁÓDŹ ŻÓŁW ĞIŞ"},
                   Case{"ĺ ľ ň ǆ ǉ ș ț", "Ĺ Ľ Ň Ǆ Ǉ Ș Ț"}, Case{"tiếng việt", "TIẾNG VIỆT"},
                   Case{"привет ёж", "ПРИВЕТ ЁЖ"}, Case{"αβγ ς", "ΑΒΓ Σ"},
                   Case{"プレイ 遊ぶ", "プレイ 遊ぶ"}, Case{"플레이 다시", "플레이 다시"},
                   Case{"ok\xff\xc3(é\xe3\x81", "OK\xff\xc3(É\xe3\x81"}, Case{"", ""}})
        EXPECT_EQ(ToUpperText(c.text), c.upper) << c.text;
}

TEST(ShippedTable, HasEveryColumnFilledAndOneLinePerId) {
    const auto table = qv::ReadRecordFile<LocalizationTable>(QV_SOURCE_DIR "/content/settings/Localization.json");
    // Stops the test here on an empty table, since the next line indexes the first entry.
    ASSERT_FALSE(table.Lines.empty());
    EXPECT_EQ(table.Lines[0], "id;EN;JP;KO");
    std::set<std::string> ids;
    for (size_t row = 1; row < table.Lines.size(); ++row) {
        const std::string& line = table.Lines[row];
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "line " << row;
        std::vector<std::string> fields;
        // Cutting with getline yields no field after a closing semicolon, so "Retry;Retry;再試行;"
        // gives three fields and fails the count. The check for empty fields catches gaps in the
        // middle, as in "A;;b;c".
        std::stringstream cut(line);
        for (std::string field; std::getline(cut, field, ';');) fields.push_back(field);
        // An assertion, because the placeholder check below indexes up to the fourth field.
        ASSERT_EQ(fields.size(), 4u) << "line " << row << ": " << line;
        for (const auto& field : fields) EXPECT_FALSE(field.empty()) << "line " << row;
        EXPECT_TRUE(ids.insert(fields[0]).second) << "duplicate " << fields[0];
        // Formats keep their placeholder in every language.
        for (size_t i = 2; i < 4; ++i)
            EXPECT_EQ(fields[1].find("{0}") != std::string::npos, fields[i].find("{0}") != std::string::npos) << fields[0];
    }
    for (const char* needed : {"LevelFormat", "ClaimFormat", "DayFormat", "NoInternetTitle", "NoInternetBody", "Retry"})
        EXPECT_TRUE(ids.contains(needed)) << needed;
}

// The world comes first because the objects and components below are references into it. Members
// initialise in the order they are declared, so moving one above what it is built from would break
// the fixture.
struct SimpleLayoutTest : ::testing::Test {
    qv::World world{1};
    qv::GameObject& canvas = world.CreateObject("Canvas");
    qv::GameObject& root = canvas.CreateChild("Row");
    qv::ui::RectTransform& own = root.AddComponent<qv::ui::RectTransform>();
    SimpleLayout& layout = root.AddComponent<SimpleLayout>();
    std::vector<qv::ui::RectTransform*> children;

    SimpleLayoutTest() {
        canvas.AddComponent<qv::ui::Canvas>();
        canvas.AddComponent<qv::ui::RectTransform>();
        // These sizes drive every number below: three children of width 100 with two gaps of 10
        // take 320 of the 500 available.
        own.SetSizeDelta({500, 400});
        for (const char* name : {"a", "b", "c"}) {
            auto& child = root.CreateChild(name).AddComponent<qv::ui::RectTransform>();
            child.SetSizeDelta({100, 50});
            children.push_back(&child);
        }
        layout.SetChildren(children);
        layout.SetSpacing(10);
    }
    /// Left edges of the children in the layout (a row), or distances of their top edges below its top (a column).
    std::vector<float> Offsets(int axis) const {
        std::vector<float> out;
        const auto parent = own.CanvasRect();
        for (auto* child : children) {
            const auto r = child->CanvasRect();
            // Heights grow upwards here, so a column is measured from the parent's top edge (y
            // plus height) down to the child's top edge. The first child of a column aligned to
            // the top then gives 0.
            out.push_back(axis == 0 ? r.x - parent.x : (parent.y + parent.height) - (r.y + r.height));
        }
        return out;
    }
};

TEST_F(SimpleLayoutTest, PlacesActiveChildrenAlongTheAxisAlignedInItsRectangle) {
    struct Case {
        TextAnchor anchor;
        float first;
    };
    // The free space is 500 - 320 = 180: centred starts at half of it, 90, left at 0 and right at
    // 180. Each next child follows 110 further on, its width of 100 plus the gap.
    for (Case c : {Case{TextAnchor::MiddleCenter, 90}, Case{TextAnchor::MiddleLeft, 0}, Case{TextAnchor::UpperRight, 180}}) {
        layout.SetChildAlignment(c.anchor);
        layout.Redraw();
        EXPECT_FLOAT_EQ(layout.TotalSize(), 320);
        EXPECT_EQ(Offsets(0), (std::vector<float>{c.first, c.first + 110, c.first + 220})) << qv::EnumName(c.anchor);
    }
    EXPECT_EQ(layout.GetAxis(), 0);
}

TEST_F(SimpleLayoutTest, InactiveChildrenTakeNoSpaceAndColumnsRunDownFromTheTop) {
    layout.SetChildAlignment(TextAnchor::MiddleCenter);
    layout.Redraw();
    const float before = Offsets(0)[1];
    children[1]->Owner().SetActive(false);
    layout.Redraw();
    // Two active children and one gap make 210, and centring them leaves (500 - 210) / 2 = 145 on
    // the left. The third child then sits at 145 + 110 = 255, as if the second did not exist.
    EXPECT_FLOAT_EQ(layout.TotalSize(), 210);
    EXPECT_FLOAT_EQ(Offsets(0)[0], 145);
    EXPECT_FLOAT_EQ(Offsets(0)[2], 255);
    EXPECT_FLOAT_EQ(Offsets(0)[1], before);  // left where it was

    layout.SetAlignment(SimpleLayout::LayoutAlignment::Vertical);
    layout.SetChildAlignment(TextAnchor::UpperCenter);
    layout.Redraw();
    EXPECT_EQ(layout.GetAxis(), 1);
    EXPECT_FLOAT_EQ(Offsets(1)[0], 0);
    // In a column the heights count: 50 for the first child plus the gap of 10. The inactive
    // second child is still skipped, otherwise this would be 120.
    EXPECT_FLOAT_EQ(Offsets(1)[2], 60);
}

}  // namespace
}  // namespace Game::test::services
