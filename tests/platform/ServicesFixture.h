/*
 * Gives each test its own save folder, which outlives the services and is then deleted. No
 * services exist until Start is called, and a test moves the world on with Ticks or Seconds.
 */
#pragma once
// A world, an environment on a fresh save folder, and the local services over them.
#include "engine/core/GameEnvironment.h"
#include "engine/scene/World.h"
#include "platform/LocalServices.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>

namespace qv::platform::testing {

inline std::filesystem::path FreshFolder() {
    static std::atomic<int> counter{0};
    // The process id separates test programs running at once, the counter the tests within one.
    auto dir = std::filesystem::temp_directory_path() /
               ("qv_services_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

struct ServicesTest : ::testing::Test {
    World world{1};
    GameEnvironment env;
    std::unique_ptr<LocalServices> services;

    ServicesTest() { env.saveFolder = FreshFolder(); }
    ~ServicesTest() override {
        services.reset();
        std::filesystem::remove_all(env.saveFolder);
    }
    /// Writes services.json (when given) and starts the services.
    LocalServices& Start(std::string_view json = {}) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the services are built.
        if (!json.empty()) std::ofstream(env.saveFolder / "services.json") << json;
        services = std::make_unique<LocalServices>(world, env);
        return *services;
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) world.Tick();
    }
    // Sixty ticks make a second, rounded to the nearest: 0.33 s is 19.8, so 20 ticks.
    void Seconds(double s) { Ticks(static_cast<int>(s * 60 + 0.5)); }
    std::string LogText() const {
        std::ifstream in(env.saveFolder / "services.log");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

}  // namespace qv::platform::testing
