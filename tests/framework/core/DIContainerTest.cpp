/*
 * Checks how the container resolves types: what a binding hands out, how constructor parameters
 * are filled, and which misuse throws or is only logged. Tests follow the order the container
 * demands: bind first, then Initialize, which locks the bindings, then ask for instances. Identity
 * is mostly checked by comparing addresses, since the question is whether the same object comes
 * back. Cross-context bindings live in state shared by all containers, so the fixture resets it
 * around each test.
 */
#include "framework/core/MvcContainer.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

using namespace Zelmo;

namespace {

struct Settings {
    int value = 5;
};
struct IService {
    virtual ~IService() = default;
    virtual int Value() const = 0;
};
// Keeps a reference, so the value it reports shows which Settings object was injected.
struct Service : IService {
    explicit Service(Settings& settings) : settings(settings) {}
    int Value() const override { return settings.value; }
    Settings& settings;
};
// Counts constructions over the whole process, so the fixture sets it back to zero before each
// test.
struct Counter {
    Counter() { ++made; }
    static inline int made = 0;
};
struct Leaf {};
// The parameter order matters: explicit arguments are matched to these positions from the left.
struct Consumer {
    Consumer(Leaf& leaf, Settings& settings, IService& service) : leaf(leaf), settings(settings), service(service) {}
    Leaf& leaf;
    Settings& settings;
    IService& service;
};
struct Base {
    virtual ~Base() = default;
};
struct Derived : Base {};

/// Runs `body` and returns the message it threw.
template <class F>
std::string ErrorOf(F body) {
    // A body that throws nothing yields "(no error)", so a missing exception shows up as a
    // readable mismatch.
    try {
        body();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(no error)";
}

struct DIContainerTest : ::testing::Test {
    void SetUp() override {
        MvcContainer::ResetCrossContext();
        Counter::made = 0;
        sink = qv::Log::AddSink([this](qv::LogLevel, std::string_view m) { logged.emplace_back(m); });
    }
    void TearDown() override {
        // The sink captures the fixture and must go before the fixture does.
        qv::Log::RemoveSink(sink);
        MvcContainer::ResetCrossContext();
    }
    MvcContainer container;
    Settings settings;
    std::vector<std::string> logged;
    int sink = 0;
};

}  // namespace

TEST_F(DIContainerTest, SingleAndMultipleBindingsInjectTheirConstructors) {
    container.BindInstance(settings);
    container.Bind<IService, Service>();
    container.Bind<Counter>().AsMultiply();
    container.Bind<Leaf>();
    container.Bind<Consumer>();
    container.Initialize();

    auto& consumer = container.GetInstance<Consumer>();
    // A binding is single unless told otherwise, so repeated requests return one object.
    EXPECT_EQ(&consumer, &container.GetInstance<Consumer>());
    EXPECT_EQ(&consumer.settings, &settings);
    EXPECT_EQ(consumer.service.Value(), 5);
    EXPECT_NE(&container.GetInstance<Counter>(), &container.GetInstance<Counter>());
    // Two requests, two objects. Initialize built none, because the binding is lazy by default.
    EXPECT_EQ(Counter::made, 2);
    // The interface is bound, not the class.
    EXPECT_EQ(ErrorOf([&] { container.GetInstance<Service>(); }), "[MvcContainer] No bindings for (anonymous namespace)::Service");
}

TEST_F(DIContainerTest, ExplicitArgumentsFillLeadingParametersByPosition) {
    Leaf leaf;
    Settings other{9};
    container.BindInstance(settings);
    container.Bind<IService, Service>();
    container.Bind<Leaf>();
    container.Bind<Consumer>();
    container.Initialize();

    // Leaf comes from the argument, while Settings and IService are resolved from the bindings.
    auto& withArgs = container.GetInstance<Consumer>(Arguments{leaf});
    EXPECT_EQ(&withArgs.leaf, &leaf);
    EXPECT_EQ(&withArgs.settings, &settings);  // resolved
    auto& second = container.GetInstance<Consumer>(Arguments{leaf, other});
    EXPECT_NE(&second, &withArgs);  // arguments always build anew
    EXPECT_EQ(second.settings.value, 9);
    EXPECT_NE(&container.GetInstance<Consumer>(), &withArgs);  // nothing was stored as the single object

    const std::string name = "(anonymous namespace)::Consumer";
    // Arguments are not moved to a parameter they would fit: Settings lands on the Leaf position
    // and is refused.
    EXPECT_EQ(ErrorOf([&] { container.GetInstance<Consumer>(Arguments{other}); }),
              "[MvcContainer] Can't create " + name + " controller with argument of type (anonymous namespace)::Settings.");
    // The number is checked ahead of the types. The third argument would not fit IService either,
    // yet the message is about the count of 4.
    EXPECT_EQ(ErrorOf([&] { container.GetInstance<Consumer>(Arguments{leaf, other, settings, 4}); }),
              "[MvcContainer] Can't create " + name + " controller with 4 arguments.");
}

TEST_F(DIContainerTest, ArgumentsMatchBaseClasses) {
    struct Takes {
        explicit Takes(Base& b) : b(b) {}
        Base& b;
    };
    Derived derived;
    container.Bind<Takes>();
    container.Bind<Derived>();
    container.Initialize();
    auto& made = container.GetInstance<Takes>(Arguments{derived});
    // Binding Derived does not make Base resolvable; only an explicit argument is matched through
    // its base class.
    EXPECT_EQ(&made.b, &derived);
    // Without the argument, Base must be resolved, and it is not bound.
    EXPECT_NE(ErrorOf([&] { container.GetInstance<Takes>(); }).find("No bindings for"), std::string::npos);
}

TEST_F(DIContainerTest, UniqueBindingIsHeldUntilReleased) {
    container.BindInstance(settings);
    container.Bind<IService, Service>().ForUniqueHolder();
    container.Bind<Leaf>();
    container.Bind<Consumer>();
    container.Initialize();

    auto& first = container.GetInstance<IService>();
    // Injection obeys the same hold as a direct request, so Consumer can't be built while first is
    // held.
    EXPECT_EQ(ErrorOf([&] { container.GetInstance<Consumer>(); }),
              "[MvcContainer] Service type (anonymous namespace)::IService is locked.");
    container.ReleaseInstance(first);  // released by its run-time type, Service: not bound, so nothing
    // The release had no effect, so the service is still held.
    EXPECT_THROW(container.GetInstance<IService>(), ZelmoException);
}

// Here the bound type and the run-time type are the same, so the release finds the binding. The
// object is kept and handed out again.
TEST_F(DIContainerTest, ReleaseFreesAUniqueBindingOfTheObjectsOwnType) {
    container.Bind<Leaf>().ForUniqueHolder();
    container.Initialize();
    auto& leaf = container.GetInstance<Leaf>();
    EXPECT_THROW(container.GetInstance<Leaf>(), ZelmoException);
    container.ReleaseInstance(leaf);
    EXPECT_EQ(&container.GetInstance<Leaf>(), &leaf);
}

TEST_F(DIContainerTest, LockAndBindingErrors) {
    container.Bind<Leaf>();
    EXPECT_EQ(ErrorOf([&] { container.Bind<Leaf>(); }),
              "[MvcContainer] Service with type (anonymous namespace)::Leaf is already binded.");
    // Kept beyond Initialize to show that a binder outlives the time in which it may change
    // anything.
    auto binder = container.Bind<Counter>();
    EXPECT_EQ(ErrorOf([&] { container.Bind<Settings>().ForUniqueHolder().CrossContext(); }),
              "Unique binding can't be cross-context.");
    container.Initialize();
    EXPECT_EQ(ErrorOf([&] { container.Bind<Derived>(); }), "[MvcContainer] DIContainer is locked, you can't add new bindings.");
    // A late new binding throws, but a late change of settings is only logged and ignored, so
    // Counter stays single.
    binder.AsMultiply();
    EXPECT_EQ(logged.back(), "You can't change any settings in BindInfo when DIContainer is locked.");
    EXPECT_EQ(&container.GetInstance<Counter>(), &container.GetInstance<Counter>());
}

TEST_F(DIContainerTest, InstanceBindingsUseTheRunTimeTypeAndStaySingle) {
    Derived derived;
    // Passed as Base, but registered as Derived: the lookup of Base below fails.
    Base& asBase = derived;
    auto binder = container.BindInstance(asBase);
    binder.AsMultiply();
    EXPECT_EQ(logged.back(), "You can't use multiply instances for service type (anonymous namespace)::Derived.");
    binder.NonLazy();
    EXPECT_EQ(logged.back(), "Service with type (anonymous namespace)::Derived is always initialized.");
    container.Initialize();
    EXPECT_EQ(&container.GetInstance<Derived>(), &derived);
    EXPECT_THROW(container.GetInstance<Base>(), ZelmoException);
    // The object already exists, so there is no constructor to pass arguments to.
    EXPECT_EQ(ErrorOf([&] { container.GetInstance<Derived>(Arguments{1}); }), "Can't create untyped instance with parameters.");
}

TEST_F(DIContainerTest, CrossContextBindingsArePublishedFirstAndWithdrawn) {
    MvcContainer other;
    Settings shared{1}, own{2};
    container.BindInstance(shared).CrossContext();
    other.BindInstance(own);
    container.Initialize();
    other.Initialize();
    // A published binding wins over the container's own binding of the same type.
    EXPECT_EQ(&other.GetInstance<Settings>(), &shared);
    EXPECT_TRUE(other.HasBinding<Settings>());

    MvcContainer third;
    // Only one container can publish a given type, so this one fails during Initialize.
    Settings clash;
    third.BindInstance(clash).CrossContext();
    EXPECT_EQ(ErrorOf([&] { third.Initialize(); }), "Type Settings already added to cross-context.");
    third.Dispose();  // must not withdraw the first container's binding
    EXPECT_EQ(&other.GetInstance<Settings>(), &shared);

    container.Dispose();
    // With the published binding withdrawn, the container's own one shows through again. The
    // disposed container resolves nothing, not even what it had bound itself.
    EXPECT_EQ(&other.GetInstance<Settings>(), &own);
    EXPECT_THROW(container.GetInstance<Settings>(), ZelmoException);
}

TEST_F(DIContainerTest, BindingsOfBaseListControllersInRegistrationOrder) {
    container.Bind<Leaf>();
    container.BindInstance(settings);
    container.Bind<Derived>();
    // Works before Initialize, and finds Derived by its real base class without any declaration in
    // the type.
    auto bases = container.GetBindingsOfBase<Base>();
    ASSERT_EQ(bases.size(), 1u);
    EXPECT_EQ(bases[0]->ServiceType(), typeid(Derived));
}

namespace {
struct Middle : Base {
    ZELMO_DIRECT_BASE(Middle, Base);
};
struct Grandchild : Middle {};  // inherits Middle's saying, which does not hold for it
// Declares Middle as its direct base, so it is listed under Middle and not under Base.
struct Said : Middle {
    ZELMO_DIRECT_BASE(Said, Middle);
};
struct Sibling : Base {
    ZELMO_DIRECT_BASE(Sibling, Base);
};
}  // namespace

TEST_F(DIContainerTest, TypesOfBaseAreTheDeclaredDirectSubclassesInRegistrationOrder) {
    Sibling sibling;
    Middle asBase;
    container.Bind<Said>();
    container.Bind<Middle>();
    container.Bind<Grandchild>();
    container.Bind<Derived>();  // derives from Base but says nothing
    container.BindInstance(sibling);
    container.BindInstance<Base, Middle>(asBase);  // Middle again, under another service type
    // type_index gives the results a value comparison, which pointers to type_info do not.
    auto types = [](const std::vector<const std::type_info*>& found) {
        std::vector<std::type_index> out;
        for (const std::type_info* type : found) out.emplace_back(*type);
        return out;
    };
    // Middle appears twice because there is one entry per binding. Said is absent as its declared
    // base is Middle, Grandchild because the declaration it inherits speaks for Middle, and
    // Derived because it has none.
    EXPECT_EQ(types(container.GetTypesOfBase<Base>()),
              (std::vector<std::type_index>{typeid(Middle), typeid(Sibling), typeid(Middle)}));
    // Grandchild is missing here too, although it derives from Middle.
    EXPECT_EQ(types(container.GetTypesOfBase<Middle>()), std::vector<std::type_index>{typeid(Said)});
    EXPECT_TRUE(container.GetTypesOfBase<Leaf>().empty());
}
