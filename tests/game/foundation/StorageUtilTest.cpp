#include "tests/game/foundation/StoreFixture.h"

#include "engine/serialization/Json.h"

#include <filesystem>

namespace Game::test {
namespace {

struct Board {
    int value = 0;
    qv::Json ToSaveJson() const {
        qv::Json json = qv::Json::Object();
        json["Value"] = value;
        return json;
    }
};

class StorageUtilTest : public StoreFixture {
protected:
    /// Bytes of the write-ahead log beside the save: every commit adds to it.
    uintmax_t Logged() const {
        std::error_code error;
        const uintmax_t size = std::filesystem::file_size(store->FilePath().string() + "-wal", error);
        return error ? 0 : size;
    }
};

TEST_F(StorageUtilTest, ASaveOfWhatTheStoreHoldsCommitsNothingUnlessSomethingElseWaits) {
    storage->SaveData(Board{1}, "Board");
    const uintmax_t once = Logged();
    ASSERT_GT(once, 0u);
    storage->SaveData(Board{1}, "Board");
    EXPECT_EQ(Logged(), once) << "the same text again is no commit";

    storage->SaveData(Board{2}, "Board");
    EXPECT_GT(Logged(), once) << "a changed text is";

    // A staged key rides on the next save, even one whose own text did not change.
    store->SetString("Staged", "7");
    storage->SaveData(Board{2}, "Board");
    Reopen();
    EXPECT_EQ(Stored("Board"), R"({"Value":2})");
    EXPECT_EQ(Stored("Staged"), "7");
}

}  // namespace
}  // namespace Game::test
