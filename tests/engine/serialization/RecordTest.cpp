/*
 * Checks that records turn into JSON text and back without loss, and that bad input fails with a
 * message saying where. Small structs list their fields in a macro, and ToJson, FromJson and the
 * file functions work from that list. Malformed text raises JsonError while it is parsed, and
 * content that does not fit the record raises RecordError while it is read. The remaining tests
 * cover exact integers, enumeration names, file writing, and the Json value itself.
 */
#include "engine/serialization/Record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qv::test {

// The names are also the text form: they are written to JSON, matched exactly when read, and
// listed in the error for an unknown name.
QV_ENUM(GateKind, Add, Multiply, Evolve)

struct Gate {
    // These initial values are what a reader gets for keys missing from the text, so changing one
    // changes the meaning of existing data.
    GateKind kind = GateKind::Add;
    float offset = 0;
    int32_t capacity = 1;
    std::optional<std::string> label;
    // The order here is the order in which the keys are written. A key that is not listed is
    // refused when reading.
    QV_FIELDS(Gate, kind, offset, capacity, label);

    // Called while a record is read, for rules that a type alone cannot express. The reader adds
    // the path, so only the field's name is given here; a capacity of 0 passes and -2 fails.
    void Check(RecordReader& reader) const {
        reader.Require(capacity >= 0, "capacity", "must not be negative");
    }
};

// Mixes the field types that need different handling: nested records, a map with free keys, a
// narrow integer, a double and a flag.
struct Level {
    std::string name;
    std::vector<Gate> gates;
    std::map<std::string, int64_t> rewards;
    uint8_t stars = 0;
    double length = 0;
    bool tutorial = false;
    QV_FIELDS(Level, name, gates, rewards, stars, length, tutorial);
};

struct Campaign {
    std::vector<Level> levels;
    QV_FIELDS(Campaign, levels);
};

// Returns the message of whichever error is thrown. The source name goes to both the parser and
// the reader, so either message can begin with it. Input that is accepted gives "no error", which
// matches no expected message.
std::string ErrorOf(std::string_view text, std::string_view source = "campaign.json") {
    try {
        FromJson<Campaign>(Json::Parse(text, source), source);
    } catch (const RecordError& e) {
        return e.what();
    } catch (const JsonError& e) {
        return e.what();
    }
    return "no error";
}

TEST(Record, RoundTripKeepsEveryFieldAndWritesInFieldOrder) {
    Level level;
    // Covers characters that JSON must escape, a control character and multi-byte text. The \x01
    // stands last because a hex escape in C++ takes in every hex digit that follows it.
    level.name = "quote \" backslash \\ tab \t newline \n 日本語 한국어 \x01";
    level.gates = {{GateKind::Multiply, 0.1f, 3, "x2"}, {GateKind::Evolve, -2.75f, 0, std::nullopt}};
    level.rewards = {{"gems", 5'000'000'000'000LL}, {"keys", -3}};
    level.stars = 255;
    level.length = 1234.5678901234567;
    level.tutorial = true;

    std::string text = ToJson(level).Dump();
    // Position 1 is directly after the opening brace, so name is the first key.
    EXPECT_EQ(text.find("\"name\""), 1u) << text;
    EXPECT_LT(text.find("\"gates\""), text.find("\"rewards\""));
    EXPECT_NE(text.find("\"offset\":0.1,"), std::string::npos) << "floats are written in their shortest form: " << text;
    EXPECT_EQ(text.find("\"label\":null"), std::string::npos) << "an empty optional is left out";

    auto back = FromJson<Level>(Json::Parse(text));
    EXPECT_EQ(back.name, level.name);
    ASSERT_EQ(back.gates.size(), 2u);
    EXPECT_EQ(back.gates[0].kind, GateKind::Multiply);
    // Compared exactly and without tolerance: the short form "0.1" must read back as the same
    // float.
    EXPECT_EQ(back.gates[0].offset, 0.1f);
    EXPECT_EQ(back.gates[0].label, "x2");
    EXPECT_EQ(back.gates[1].offset, -2.75f);
    EXPECT_FALSE(back.gates[1].label.has_value());
    EXPECT_EQ(back.rewards, level.rewards);
    EXPECT_EQ(back.stars, 255);
    EXPECT_EQ(back.length, level.length);
    EXPECT_TRUE(back.tutorial);
    // Writing the record again must give identical text, which also covers fields not compared one
    // by one above.
    EXPECT_EQ(ToJson(back).Dump(), text);
}

TEST(Record, MissingKeysKeepDefaultsAndNullClearsAnOptional) {
    auto gate = FromJson<Gate>(Json::Parse(R"({"offset": 2, "label": null})"));
    EXPECT_EQ(gate.kind, GateKind::Add);
    EXPECT_EQ(gate.offset, 2.0f);
    EXPECT_EQ(gate.capacity, 1);
    EXPECT_FALSE(gate.label);
}

TEST(Record, ErrorsNameTheFileAndTheFieldPath) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Each message reads source, path, cause. List items appear as [index] counted from 0 and map
    // entries as .key, so the fourth level is levels[3]. An error in the document as a whole has
    // no path. The unfinished text is 12 characters long, so its parse error is reported at column
    // 13.
    const Case cases[] = {
        {R"({"levels": [{}, {}, {}, {"gates": [{"offset": "far"}]}]})",
         "campaign.json: levels[3].gates[0].offset: expected a number, found a string"},
        {R"({"levels": [{"gates": [{"offsett": 1}]}]})", "campaign.json: levels[0].gates[0].offsett: unknown key"},
        {R"({"levels": [{"gates": [{"kind": "Divide"}]}]})",
         "campaign.json: levels[0].gates[0].kind: unknown name 'Divide' (expected Add, Multiply or Evolve)"},
        {R"({"levels": [{"gates": [{"capacity": 3000000000}]}]})",
         "campaign.json: levels[0].gates[0].capacity: expected an integer from -2147483648 to 2147483647, found 3000000000"},
        {R"({"levels": [{"gates": [{"capacity": 2.5}]}]})",
         "campaign.json: levels[0].gates[0].capacity: expected an integer from -2147483648 to 2147483647, found 2.5"},
        {R"({"levels": [{"gates": [{}, {"capacity": -2}]}]})",
         "campaign.json: levels[0].gates[1].capacity: must not be negative"},
        {R"({"levels": [{"stars": -1}]})", "campaign.json: levels[0].stars: expected an integer from 0 to 255, found -1"},
        {R"({"levels": [{"rewards": {"gems": true}}]})",
         "campaign.json: levels[0].rewards.gems: expected an integer, found a boolean"},
        {R"({"levels": {}})", "campaign.json: levels: expected an array, found an object"},
        {R"([])", "campaign.json: expected an object, found an array"},
        {R"({"levels": [)", "campaign.json: parse error at line 1, column 13"},
        {R"({"levels": [{"gates": [{}, {"offset": 1, "offset": 2}]}]})",
         "campaign.json: levels[0].gates[1].offset: duplicate key"},
    };
    for (const auto& c : cases) {
        std::string error = ErrorOf(c.text);
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix. The parse error may therefore go on with further detail.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << "input " << c.text << "\n  gave " << error;
    }
}

TEST(Record, NumbersBeyond32BitsAndWholeDecimalsReadExactly) {
    // 9007199254740993 is 2^53 + 1, which a double would turn into ...992. 1e12 is written as a
    // decimal but is a whole number, so an integer field accepts it, unlike 2.5.
    auto level = FromJson<Level>(Json::Parse(R"({"rewards": {"big": 9007199254740993, "min": -9223372036854775808,
                                                 "decimal": 1e12}})"));
    EXPECT_EQ(level.rewards["big"], 9007199254740993LL) << "beyond 2^53 a double would round";
    EXPECT_EQ(level.rewards["min"], INT64_MIN);
    EXPECT_EQ(level.rewards["decimal"], 1'000'000'000'000LL);
    uint64_t seed = FromJson<uint64_t>(Json::Parse("18446744073709551615"));
    EXPECT_EQ(seed, UINT64_MAX);
    EXPECT_EQ(ToJson(seed).Dump(), "18446744073709551615");
    // One more than the largest int64_t. The number is valid JSON, so it is the conversion that
    // fails, with a RecordError.
    EXPECT_THROW(FromJson<int64_t>(Json::Parse("9223372036854775808")), RecordError);
}

TEST(Record, NonFiniteNumbersAndInvalidTextAreWriteErrors) {
    Gate gate;
    // JSON has no way to write infinity, so the error comes when the record is converted.
    gate.offset = std::numeric_limits<float>::infinity();
    EXPECT_THROW(ToJson(gate), RecordError);
    // The bytes ff and fe never occur in UTF-8.
    EXPECT_THROW(Json(std::string("\xff\xfe")).Dump(), JsonError);
}

TEST(Record, EnumerationNamesBothWays) {
    EXPECT_EQ(EnumName(GateKind::Evolve), "Evolve");
    EXPECT_EQ(ParseEnum<GateKind>("Multiply"), GateKind::Multiply);
    // EnumFromName answers an unknown name with an empty result, while ParseEnum throws; its
    // second argument says what was being parsed.
    EXPECT_FALSE(EnumFromName<GateKind>("multiply")) << "names are exact";
    EXPECT_THROW(ParseEnum<GateKind>("Split", "gate kind"), RecordError);
    // The value 7 belongs to no listed name, so there is no text to return.
    EXPECT_THROW(EnumName(static_cast<GateKind>(7)), RecordError);
}

TEST(Record, FilesAreWrittenWholeAndErrorsNameThem) {
    // The process id keeps test runs that happen at the same time out of each other's folder.
    auto folder = std::filesystem::temp_directory_path() / ("qv-record-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    auto path = folder / "level.json";
    Level level;
    level.name = "Meadow";
    WriteRecordFile(path, level);
    EXPECT_EQ(ReadRecordFile<Level>(path).name, "Meadow");
    // The text passes through a temporary file next to the target, and none may be left behind
    // after a successful write.
    EXPECT_FALSE(std::filesystem::exists(folder / "level.json.tmp"));

    // Valid JSON with the wrong type for name, so parsing succeeds and reading the record fails.
    WriteTextFileAtomically(path, R"({"name": 4})");
    try {
        ReadRecordFile<Level>(path);
        // Reached only when nothing was thrown; without it a silent success would pass the test.
        ADD_FAILURE() << "a number is not a name";
    } catch (const RecordError& e) {
        EXPECT_EQ(std::string(e.what()), path.string() + ": name: expected a string, found an integer");
    }
    EXPECT_THROW(ReadRecordFile<Level>(folder / "missing.json"), RecordError);
    std::filesystem::remove_all(folder);
}

TEST(Json, ObjectsKeepInsertionOrderAndAccessorsCheckTypes) {
    Json json;
    json["zebra"] = 1;
    json["apple"] = "two";
    // Setting an existing key replaces its value and keeps its place, so zebra stays ahead of
    // apple.
    json["zebra"] = 3;
    EXPECT_EQ(json.Dump(), R"({"zebra":3,"apple":"two"})");
    EXPECT_THROW(json["apple"].AsInt(), JsonError);
    EXPECT_EQ(json.Find("pear"), nullptr);
    EXPECT_THROW(Json::Array().At(0), JsonError);
    // Indentation changes only the text: parsing it again gives an equal value.
    EXPECT_EQ(Json::Parse(json.Dump(2)), json);
}

}  // namespace qv::test
