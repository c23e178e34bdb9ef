#pragma once
// A preferences store in a folder of its own, a storage on it, and the log lines written meanwhile.
#include "engine/core/Log.h"
#include "engine/preferences/PreferencesStore.h"
#include "game/foundation/storage/StorageUtil.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Game::test {

class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 fmt::format("qv-foundation-{}-{}", ::getpid(), ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        Reopen();
        sink = qv::Log::AddSink([this](qv::LogLevel level, std::string_view line) {
            if (level != qv::LogLevel::Info) warnings.emplace_back(line);
        });
    }
    void TearDown() override {
        qv::Log::RemoveSink(sink);
        storage.reset();
        store.reset();
        std::filesystem::remove_all(folder);
    }
    /// As after a restart: a new store reads what reached the disk.
    void Reopen() {
        storage.reset();
        store.reset();
        store = std::make_unique<qv::PreferencesStore>(folder);
        storage = std::make_unique<StorageUtil>(*store);
    }
    void Put(std::string_view key, std::string_view text) {
        store->SetString(key, text);
        store->Save();
    }
    std::string Stored(std::string_view key) const { return store->GetString(key).value_or("<absent>"); }

    std::filesystem::path folder;
    std::unique_ptr<qv::PreferencesStore> store;
    std::unique_ptr<StorageUtil> storage;
    std::vector<std::string> warnings;
    int sink = 0;
};

}  // namespace Game::test
