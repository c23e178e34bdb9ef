#pragma once
// A world with one scene object holding a context whose bindings each test supplies.
#include "engine/scene/World.h"
#include "framework/core/ContextBase.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Zelmo::testing {

class TestContext : public ContextBase {
public:
    std::function<void(TestContext&)> install;
    std::vector<std::string>* log = nullptr;

    using ContextBase::SetAutoInitialize;

protected:
    void InstallBindings() override {
        if (install) install(*this);
    }
    void OnInitialized() override {
        if (log) log->push_back("context.initialized");
    }
    void OnDispose() override {
        if (log) log->push_back("context.dispose");
    }
};

/// Records hooks into a log shared by a test.
struct Journal {
    std::vector<std::string> entries;
    void Add(std::string entry) { entries.push_back(std::move(entry)); }
};

struct ContextFixture : ::testing::Test {
    void SetUp() override {
        MvcContainer::ResetCrossContext();
        Controller::ResetIds();
        ZelmoRoutine::ResetIds();
    }
    void TearDown() override { MvcContainer::ResetCrossContext(); }

    /// Makes a context object; it initialises at the next tick unless told otherwise.
    TestContext& MakeContext(std::function<void(TestContext&)> install, const char* name = "Context") {
        auto& object = world.CreateObject(name);
        auto& context = object.AddComponent<TestContext>();
        context.install = std::move(install);
        return context;
    }

    Journal journal;  // before the world: controllers write to it while the world frees them
    qv::World world{1};
};

}  // namespace Zelmo::testing
