/*
 * Runs the words feature end to end on a manually set clock: a fixture builds its views, models
 * and controllers in a test context, and the tests drive them with level events, frames, taps and
 * clock moves. Levels go through LoadLevel, which sets the level number and the letter's place
 * before it announces the load. A touched letter is held until the next load, so a test must load
 * again before it reads the letter count. Time moves in two steps, the clock first and then at
 * least one tick for the controllers to notice. Make builds everything again on the same store,
 * which is how a restart is played. The last two tests need no fixture and check how the settings
 * are read.
 */
#include "game/features/words/WordsButtonController.h"
#include "game/features/words/WordsLayout.h"
#include "game/features/words/WordsLettersController.h"
#include "game/features/words/WordsPopupController.h"
#include "game/features/words/WordsPreviewController.h"
#include "game/features/words/WordsTimerController.h"
#include "game/foundation/assets/ResourceProvider.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/events/SkinShopEvents.h"
#include "game/foundation/events/WordsEvents.h"
#include "game/foundation/services/MultiplierService.h"
#include "game/foundation/utilities/DateTimeUtil.h"
#include "tests/game/features/skinshop/SkinShopFixture.h"
#include "tests/game/ui/popups/PopupsFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Game::test::words {
namespace {

// Answers each request with a small image of one colour, whatever name or type was asked for. The
// request is already done when it is returned, so code that waits on it can go on at once.
struct Pictures : ResourceProvider {
    std::shared_ptr<ResourceRequest> LoadAsync(const std::string&, std::type_index) override {
        auto request = std::make_shared<ResourceRequest>();
        request->IsDone = true;
        request->Asset = std::make_shared<qv::Image>(4, 4, 0xff8040ffu);
        return request;
    }
    void Unload(const std::shared_ptr<void>&) override {}
};

struct PlainLoader : IAssetsLoader {
    // A single asset hands back its own routine, while a list goes through LoadAll. These two are
    // plain functions and not coroutines, so the vector is moved on before Load returns.
    qv::Routine Load(ILoadableAsset& asset) override { return asset.LoadAsync(); }
    qv::Routine Load(std::vector<ILoadableAsset*> assets) override { return LoadAll(std::move(assets)); }
    // The vector is taken by value on purpose: a coroutine copies or moves its parameters into its
    // own frame, so the list outlives the caller. A reference could dangle after the first
    // suspension. The assets are loaded strictly one after another, and the pointed-to objects
    // must live until the routine ends.
    static qv::Routine LoadAll(std::vector<ILoadableAsset*> assets) {
        for (ILoadableAsset* asset : assets) co_await asset->LoadAsync();
    }
};

/// Characters offered to "Words" while `left` is above 0; each claim takes one.
struct Characters : ICharacterSkinProvider {
    void Initialize() override {}
    // Both conditions count: another feature's name gets false even while characters are left.
    // With left at its default of 0 the prize has to come from the hats or be paid in gems.
    bool HasAvailableSkins(const std::string& feature) const override { return feature == "Words" && left > 0; }
    SpriteReference* GetLoadableSprite(const std::string&) override { return nullptr; }
    std::shared_ptr<qv::Image> GetSkinSprite(const std::string&) override { return std::make_shared<qv::Image>(2, 2, 0xffffffffu); }
    // Does not check left, so a claim with none left would take it below 0; HasAvailableSkins
    // still answers false then. The separate claimed counter lets a test tell one claim from two.
    void ClaimSkin(const std::string&) override {
        --left;
        ++claimed;
    }
    int left = 0;
    int claimed = 0;
};

/// Notes the word's events.
class WordsJournal : public Zelmo::Controller {
public:
    // The strings written here are the ones Count is given, compared letter for letter, so a
    // changed entry must be changed in the tests as well. The journal is held by reference and has
    // to outlive this controller.
    explicit WordsJournal(Zelmo::testing::Journal& journal) : _journal(journal) {
        AddListener(WordsEvents::TimerReset, Zelmo::Callback<>{this, [this] { _journal.Add("TimerReset"); }});
        AddListener(WordsEvents::LetterCollected, Zelmo::Callback<>{this, [this] { _journal.Add("LetterCollected"); }});
        AddListener(WordsEvents::SkinTaken, Zelmo::Callback<>{this, [this] { _journal.Add("SkinTaken"); }});
        AddListener(SkinShopEvents::SkinChanged, Zelmo::Callback<>{this, [this] { _journal.Add("SkinChanged"); }});
    }

private:
    Zelmo::testing::Journal& _journal;
};

// Searches depth first, the controller itself before its children, and returns the first match or
// null. The tests need it because the controllers hang somewhere below the context's root
// controller.
template <class T>
T* FindController(Zelmo::Controller& controller) {
    if (auto* found = dynamic_cast<T*>(&controller)) return found;
    for (const auto& child : controller.Children())
        if (T* found = FindController<T>(*child)) return found;
    return nullptr;
}

int Count(const Zelmo::testing::Journal& journal, const std::string& entry) {
    return static_cast<int>(std::count(journal.entries.begin(), journal.entries.end(), entry));
}

/// Words of five, three and five letters, a day each from level 1; a letter on half the levels that have a
/// place for one; the gem prize twice the base price (140 at power level 1), rounded to 5; two locked hats.
struct WordsTest : popups::PopupsFixture {
    // The order matters: the base fixture comes first because its folders and store are used
    // below, and the settings, clock and templates must be complete before Make binds them and
    // starts the controllers.
    void SetUp() override {
        PopupsFixture::SetUp();
        // The baked letters, beside the shipped sprites.
        std::filesystem::create_symlink(savedRoot / "models", folder / "assets" / "models");
        // Installs a pointer to a member of this fixture in a global place, so TearDown has to
        // take it out again before the fixture is gone.
        ResourceProvider::Install(&pictures);
        // Nine in the morning leaves 15 hours to midnight, which is where the 15 * 3600 = 54000
        // seconds in the tests come from.
        environment.clock = qv::WallClock::Manual(*qv::WallClock::ParseIso("2027-12-30T09:00"));
        settings.IsEnabled = true;
        settings.AvailableFromLevel = 1;
        settings.WordsList = {"HAPPY", "SUN", "MAGIC"};
        settings.LetterSpawnChance = 0.5f;
        settings.TotalHours = 24;
        settings.SkinStartIndex = 0;
        settings.RewardFactor = 2;
        settings.RewardsRoundingRule = {{0, 5}};
        settings.HideDelay = 0.5f;
        // Puts the 26 models in alphabetical order, one for each letter, so the H of "HAPPY" is
        // shown by props/Letter_H.
        for (char c = 'A'; c <= 'Z'; ++c) settings.LettersMeshes.push_back(std::string("props/Letter_") + c);
        skinSettings = skinshop::SettingsOf(2, 0);
        TemplateCatalog catalog;
        RegisterWordsTemplates(catalog);
        templates.LetterTemplate.Name = "Letter";
        catalog.Resolve(templates, "TemplatesSettings.json");
        Make();
    }
    void TearDown() override {
        // The base is torn down first, so whatever it still has to take apart finds a provider
        // installed; only then is the global pointer cleared.
        PopupsFixture::TearDown();
        ResourceProvider::Install(nullptr);
    }
    /// A start of the game on the same save.
    void Make() {
        // The old context goes before anything else, since its controllers are bound to the skins
        // and objects replaced below. The tick gives the world a frame to carry out the
        // destruction before the new context is built. On the first call there is nothing to
        // destroy.
        if (contextObject) {
            contextObject->Destroy();
            world.Tick();
            contextObject = nullptr;
        }
        // Each start registers the "Words" popup again, so the list begins empty; otherwise a
        // second start would add to the registrations of the first.
        popupsData = {};
        // The models are new but read from the same storage, so only what was saved survives a
        // restart. The factory is made last because it is given the new level view and the new
        // model.
        model = std::make_unique<GameModel>(*storage);
        model->LoadPlayerState();
        skins = std::make_unique<SkinShopModel>(*storage, skinSettings);
        skins->LoadState();
        levelView = &scene->CreateObject("Level").AddComponent<LevelView>();
        objects = std::make_unique<ObjectsFactory>(*levelView, balls, energies, gems, keys, upgraders, downgraders, monsterGates,
                                                   evoGates, chestGates, healGates, obstacles, spheres, templates, *model);
        auto& context = Start(
            [this](qv::GameObject& root) {
                // The views have to exist under the root before the bindings run, because
                // BindFromHierarchy looks them up there.
                views = BuildWordsViews(*scene, root, &root, *sprites);
                placeholder = &root.CreateChild("LetterPlaceholder").AddComponent<LetterPlaceholderView>();
            },
            [this](Zelmo::testing::TestContext& c) {
                c.BindInstance(settings);
                c.BindInstance(upgradesSettings);
                c.BindInstance(environment);
                c.BindInstance(*storage);
                c.BindInstance(*skins);
                c.BindInstance(featureServices);
                c.BindInstance(templates);
                c.BindInstance(*objects);
                c.BindInstance<IAssetsLoader, PlainLoader>(loader);
                c.BindInstance<ICharacterSkinProvider, Characters>(characters);
                // The context is bound as the event dispatcher as well, so events sent by the
                // feature's own classes reach the listeners of this same context.
                c.BindInstance<Zelmo::IEventDispatcher, Zelmo::testing::TestContext>(c);
                c.Bind<MultiplierService>();
                c.Bind<UpgradesService>();
                c.BindFromHierarchy<LetterPlaceholderView>();
                c.BindFromHierarchy<WordsButtonView>();
                c.BindFromHierarchy<WordsPreviewRootView>();
                c.BindFromHierarchy<WordsPopupView>();
                c.Bind<WordsService>();
                c.Bind<WordsModel>();
                c.Bind<WordsEconomyProvider>();
                c.Bind<WordsSkinProvider>();
                c.BindController<WordsJournal>();
                c.BindController<WordsLettersController>();
                c.BindController<WordsButtonController>();
                c.BindController<WordsPreviewController>();
                c.BindController<WordsTimerController>();
                c.BindController<WordsPopupController>().NonLazy();
                popupsData.RegisterPopup<WordsPopupController>("Words");
            });
        auto& manager = dynamic_cast<Zelmo::PopupsController&>(*popups);
        // These pointers belong to the context just started. A test that calls Make must read them
        // through the fixture's fields afterwards and not through copies taken earlier.
        popup = dynamic_cast<WordsPopupController*>(manager.FindPopup("Words"));
        words = &context.GetInstance<WordsModel>();
        service = &context.GetInstance<WordsService>();
        letters = FindController<WordsLettersController>(context.RootController());
        preview = FindController<WordsPreviewController>(context.RootController());
        ASSERT_TRUE(letters && preview);
    }
    /// Loads level `number` with its letter place at `place` (the origin: the level has none).
    void LoadLevel(int number, qv::Vec3 place = {1.8f, 0, 150}) {
        // Clear comes first so the old level is gone before its objects are dropped. The number
        // and the letter's place are set before Loaded is sent, because listeners to that event
        // decide from them whether a letter stands. The three ticks then let the frame work that
        // follows settle.
        eventJournal->DispatchEvent(LevelEvents::Clear);
        objects->Clear();
        model->SetDebugLevel(number);
        placeholder->SetTransform(place, qv::IdentityQuat());
        eventJournal->DispatchEvent(LevelEvents::Loaded);
        Ticks(3);
    }
    /// The first level from `from` on that shows a letter.
    int LevelWithLetter(int from) const {
        // Asks the controller itself, so the answer depends on the state at the call: with the
        // letter's place at the origin or the word complete, levels from 2 on say no and the
        // search throws. Tests therefore pick a level before they complete a word, or after the
        // next word has begun.
        for (int level = from; level < from + 1000; ++level)
            if (letters->ShouldShowLetter(level)) return level;
        throw std::logic_error("no level shows a letter");
    }
    /// Plays level `number` with a letter and touches it; the letter counts at the next load.
    void TakeLetter(int number) {
        // The assertion leaves only this helper when it fails, and it needs a void function to
        // compile. It keeps the touch below from going through a null letter on a level that shows
        // none.
        LoadLevel(number);
        ASSERT_NE(letters->Letter(), nullptr);
        letters->Letter()->Triggered.Invoke();
    }
    void SetClock(const char* iso) { environment.clock.Set(*qv::WallClock::ParseIso(iso)); }
    std::string Saved() { return store->GetString(WordsModel::kKey).value_or(""); }
    // Turns a local time into UTC ticks, the form CurrentDate is kept in. With an offset of 540
    // minutes, local 2028-01-05T00:00 becomes 2028-01-04T15:00 in UTC. The offset is read at the
    // call, so a test sets it beforehand.
    Zelmo::DateTime Local(const char* iso) const {
        const double utc = *qv::WallClock::ParseIso(iso) - environment.clock.UtcOffsetMinutes() * 60.0;
        return {static_cast<int64_t>(utc) * Zelmo::DateTime::TicksPerSecond + Zelmo::DateTime::UnixEpochTicks};
    }
    std::vector<bool> PopupLit() const {
        std::vector<bool> lit;
        // Boxes that are missing or switched off are skipped, so the result has one entry for each
        // box on show and its length can be compared with the word's.
        for (const auto& box : views.Popup->LetterViews())
            if (box && box->Owner().ActiveSelf()) lit.push_back(box->IsActiveState());
        return lit;
    }
    qv::Component& Find(qv::GameObject& root, const std::string& name) {
        // Walks the tree with a stack of its own. Hidden elements are found too, which lets a test
        // ask whether one is active. The last child is visited first, so of two siblings with the
        // same name the later one wins. It throws when nothing matches, because it returns a
        // reference.
        std::vector<qv::GameObject*> open{&root};
        while (!open.empty()) {
            qv::GameObject* node = open.back();
            open.pop_back();
            if (node->Name() == name && node->GetComponent<qv::ui::RectTransform>()) return *node->GetComponent<qv::ui::RectTransform>();
            for (size_t i = 0; i < node->ChildCount(); ++i) open.push_back(&node->Child(i));
        }
        throw std::logic_error("no " + name);
    }
    void OpenPopup() {
        popups->ShowPopup("Words");
        Ticks(40);
    }
    void CompleteWord() {
        // Writes the finished state straight into the model: index 5 for "HAPPY", 3 for "SUN". No
        // letter is touched and no event is sent from here, so a test that wants the button to
        // follow sends Loaded itself. IsPrizeTaken is left as it is.
        words->CurrentLetterIndex = static_cast<int32_t>(service->CurrentWord().size());
        words->IsWordCompleted = true;
        words->Save();
    }

    Pictures pictures;
    PlainLoader loader;
    Characters characters;
    WordsSettings settings;
    UpgradesSettings upgradesSettings;
    SkinShopSettings skinSettings;
    TemplatesSettings templates;
    BaseFeatureService::List featureServices;
    std::unique_ptr<SkinShopModel> skins;
    LevelView* levelView = nullptr;
    // Declared ahead of the factory that is given them: members are destroyed in reverse order, so
    // the factory goes first and the lists outlast it.
    Zelmo::ViewList<BallView> balls;
    Zelmo::ViewList<EnergyView> energies;
    Zelmo::ViewList<GemView> gems;
    Zelmo::ViewList<KeyView> keys;
    Zelmo::ViewList<UpgraderView> upgraders;
    Zelmo::ViewList<DowngraderView> downgraders;
    Zelmo::ViewList<MonsterGateView> monsterGates;
    Zelmo::ViewList<EvoGateView> evoGates;
    Zelmo::ViewList<ChestGateView> chestGates;
    Zelmo::ViewList<HealGateView> healGates;
    Zelmo::ViewList<ObstacleView> obstacles;
    Zelmo::ViewList<HealSphereView> spheres;
    std::unique_ptr<ObjectsFactory> objects;
    WordsViews views;
    LetterPlaceholderView* placeholder = nullptr;
    WordsPopupController* popup = nullptr;
    WordsModel* words = nullptr;
    WordsService* service = nullptr;
    WordsLettersController* letters = nullptr;
    WordsPreviewController* preview = nullptr;
};

// Level 0 lies below AvailableFromLevel and must leave the index at -1; level 1 starts word 0. The
// word is dated from midnight and not from the moment of loading, which is why 15 hours remain at
// 09:00 and not 24.
TEST_F(WordsTest, TheFirstLevelStartsTheFirstWordAtTodaysMidnightAndSavesEveryField) {
    LoadLevel(0);
    EXPECT_EQ(words->CurrentWordIndex, -1) << "before AvailableFromLevel nothing starts";
    EXPECT_EQ(Count(journal, "TimerReset"), 0);
    LoadLevel(1);
    EXPECT_EQ(words->CurrentWordIndex, 0);
    EXPECT_EQ(service->CurrentWord(), "HAPPY");
    EXPECT_EQ(words->CurrentDate, Local("2027-12-30T00:00"));
    EXPECT_EQ(words->RemainingSeconds, 15 * 3600);
    const std::string saved = Saved();
    // Comparing the start of the text pins the names, order and values of the first five fields.
    // The date string is left out here, and the restart below checks it by reading it back.
    const std::string prefix =
        R"({"CurrentWordIndex":0,"CurrentLetterIndex":0,"IsWordCompleted":false,"IsPrizeTaken":false,"RemainingSeconds":54000,"CurrentDateString":")";
    ASSERT_EQ(saved.substr(0, prefix.size()), prefix) << saved;

    Make();  // the next start reads it back
    EXPECT_EQ(words->CurrentWordIndex, 0);
    EXPECT_EQ(words->CurrentDate, Local("2027-12-30T00:00"));

    // Puts broken text under the model's own key, so the next start has to cope with a save it
    // cannot parse.
    store->SetString(WordsModel::kKey, "{not json");
    store->Save();
    Make();  // unreadable: a fresh model, which the next load starts again
    EXPECT_EQ(words->CurrentWordIndex, -1);
}

TEST_F(WordsTest, TheCountdownIsSavedWithAWordsFirstCountAndTheModelsChangesNotEverySecond) {
    LoadLevel(1);
    Ticks(2);
    const std::string first = Saved();
    ASSERT_NE(first.find("\"RemainingSeconds\":54000"), std::string::npos) << first;
    // Five seconds on, the model and the button count 54000 - 5 = 53995 while the store still
    // holds 54000. The stored number may lag because the time left can be worked out again from
    // the clock and the word's date.
    environment.clock.Move(5);
    Ticks(1);
    EXPECT_EQ(words->RemainingSeconds, 15 * 3600 - 5);
    EXPECT_EQ(views.Button->Owner().Find("TimerBack/Time")->GetComponent<qv::ui::Text>()->GetText(),
              Zelmo::CountDownTimer::Format(15 * 3600 - 5));
    EXPECT_EQ(Saved(), first) << "a second counted down is not written to the store";
    words->Save();  // any change of the model carries the count as it stands
    EXPECT_NE(Saved().find("\"RemainingSeconds\":53995"), std::string::npos) << Saved();
    // A clock set back counts from today's midnight again: that first count is saved.
    environment.clock.Move(-86400);
    Ticks(2);
    EXPECT_NE(Saved().find("\"RemainingSeconds\":" + std::to_string(words->RemainingSeconds)), std::string::npos) << Saved();
}

TEST_F(WordsTest, WordsFollowTheListRoundOnePerPeriodWhateverTheGap) {
    // At nine hours ahead the clock's 09:00 is 18:00 for the player, still 30 December, and the
    // day turns at 15:00 UTC. This shows that the periods follow local midnight.
    environment.clock.SetUtcOffsetMinutes(9 * 60);  // a day is the player's calendar day
    LoadLevel(1);
    std::vector<std::string> seen{service->CurrentWord()};
    for (int day = 0; day < 3; ++day) {
        environment.clock.Move(86400);
        Ticks(1);
        seen.push_back(service->CurrentWord());
    }
    // The index keeps growing and the word is taken round the list: index 3 is "HAPPY" again,
    // because 3 mod 3 is 0. After the gap the index is 4, which is "SUN", and not 6 as three
    // missed days would make it.
    EXPECT_EQ(seen, (std::vector<std::string>{"HAPPY", "SUN", "MAGIC", "HAPPY"}));
    // Closed for three days: at the next start the next word begins, one only, from that day's midnight.
    environment.clock.Move(3 * 86400);
    Make();
    model->SetDebugLevel(1);
    Ticks(1);
    EXPECT_EQ(words->CurrentWordIndex, 4);
    // The clock has moved 3 + 3 days from 30 December, which gives 5 January; the new word is
    // dated from that day and not from the day after the last word.
    EXPECT_EQ(words->CurrentDate, Local("2028-01-05T00:00"));
}

// The player's clock moves either way; the countdown stays a true one and no word is gained by moving it.
TEST_F(WordsTest, AClockMovedEitherWayNeverShowsANegativeOrOverlongCountdown) {
    // Each case starts from a deleted save at 09:00 with two letters collected, so a kept word
    // shows 2 letters and a new one 0. An hour back makes it 08:00 and leaves 16 hours; 365 days
    // either way lands on 09:00 again and leaves 15.
    struct Case {
        const char* name;
        double move;
        int wordIndex;  // the word after the move
        int letters;
        int left;       // seconds
    };
    const Case cases[] = {
        {"a year back keeps the word, counted from today's midnight", -365 * 86400.0, 0, 2, 15 * 3600},
        {"an hour back stays within the day", -3600, 0, 2, 16 * 3600},
        {"to a second before the end", 15 * 3600 - 1.0, 0, 2, 1},
        {"a year forward moves one word on", 365 * 86400.0, 1, 0, 15 * 3600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->DeleteKey(WordsModel::kKey);
        store->Save();
        SetClock("2027-12-30T09:00");
        Make();
        LoadLevel(1);
        words->CurrentLetterIndex = 2;
        environment.clock.Move(c.move);
        // The smallest and largest values over three frames are kept, so a wrong countdown that
        // lasts a single frame is caught even if the last one is right. The starting extremes are
        // replaced on the first pass.
        int lowest = INT32_MAX, highest = INT32_MIN;
        for (int i = 0; i < 3; ++i) {
            Ticks(1);
            lowest = std::min(lowest, words->RemainingSeconds);
            highest = std::max(highest, words->RemainingSeconds);
        }
        EXPECT_EQ(words->CurrentWordIndex, c.wordIndex);
        EXPECT_EQ(words->CurrentLetterIndex, c.letters);
        EXPECT_GE(lowest, 1);
        EXPECT_LE(highest, settings.TotalHours * 3600);
        EXPECT_EQ(words->RemainingSeconds, c.left);
        EXPECT_EQ(views.Button->Owner().Find("TimerBack/Time")->GetComponent<qv::ui::Text>()->GetText(),
                  Zelmo::CountDownTimer::Format(c.left));
    }
}

// Level 1 is the exception to the place, the chance and the complete word; level 0 never shows a
// letter. For the other levels the answer comes from the level number, so it can be asked for
// ahead of time and repeated.
TEST_F(WordsTest, ALetterStandsOnlyWhereTheLevelSaysAndTheSameLevelAlwaysAgrees) {
    LoadLevel(1, {0, 0, 0});
    EXPECT_NE(letters->Letter(), nullptr) << "the feature's first level shows one even without a place";
    EXPECT_FALSE(letters->ShouldShowLetter(0));
    LoadLevel(1);
    std::vector<bool> first, again;
    for (int level = 2; level < 40; ++level) first.push_back(letters->ShouldShowLetter(level));
    qv::SharedRandom().Seed(12345);  // whatever else draws between two loads
    for (int level = 2; level < 40; ++level) again.push_back(letters->ShouldShowLetter(level));
    EXPECT_EQ(first, again);
    // At a chance of one half, 38 levels should show about 19 letters. The bounds of 9 to 29 are
    // wide enough for an uneven spread, yet catch a chance that is ignored or turned into all or
    // none.
    const auto shown = std::count(first.begin(), first.end(), true);
    EXPECT_GT(shown, 8);
    EXPECT_LT(shown, 30);
    // No place, or a complete word: none.
    const int level = LevelWithLetter(2);
    LoadLevel(level, {0, 0, 0});
    EXPECT_FALSE(letters->ShouldShowLetter(level));
    LoadLevel(level);
    CompleteWord();
    EXPECT_FALSE(letters->ShouldShowLetter(level));
    EXPECT_TRUE(letters->ShouldShowLetter(1));
}

// Touching a letter only marks it, and the index moves at the next load. Restart drops that mark,
// so the load after a lost level adds nothing, while a load without a restart stands for a won
// level.
TEST_F(WordsTest, ALetterCountsOnceAndOnlyWhenTheLevelIsLeft) {
    TakeLetter(1);
    WordsLetterView* letter = letters->Letter();
    EXPECT_EQ(Count(journal, "LetterCollected"), 1);
    EXPECT_FALSE(letter->IsCollectable());
    letter->Triggered.Invoke();  // a monster runs through it after the hero
    EXPECT_EQ(Count(journal, "LetterCollected"), 1);
    EXPECT_EQ(words->CurrentLetterIndex, 0) << "not yet: the level may still be lost";

    // Lost and restarted: the letter stands again and nothing counted.
    eventJournal->DispatchEvent(LevelEvents::Restart);
    EXPECT_TRUE(letter->IsCollectable());
    EXPECT_FALSE(letters->IsLetterCollected());
    LoadLevel(1);
    EXPECT_EQ(words->CurrentLetterIndex, 0);

    // Won: counted at the next level's load, with the next letter's model.
    letters->Letter()->Triggered.Invoke();
    // The level is chosen while the letter is still only touched. After the load the index is 1,
    // so the new letter is the second of "HAPPY", the A.
    const int next = LevelWithLetter(2);
    LoadLevel(next);
    EXPECT_EQ(words->CurrentLetterIndex, 1);
    EXPECT_EQ(letters->Letter()->Mesh()->name, qv::AssetPath("models/props/Letter_A.glb").string());
}

// Starts at index 4 so that one touch reaches 5, the length of "HAPPY". The later level is picked
// before the word completes, since no level from 2 on would qualify afterwards; asking about that
// same level after the day turns shows that the word made the difference.
TEST_F(WordsTest, TheLastLetterCompletesTheWordAndNoLetterStandsUntilTheNext) {
    LoadLevel(1);
    words->CurrentLetterIndex = 4;
    letters->Letter()->Triggered.Invoke();
    const int later = LevelWithLetter(50);
    LoadLevel(LevelWithLetter(2));
    EXPECT_EQ(words->CurrentLetterIndex, 5);
    EXPECT_TRUE(words->IsWordCompleted);
    EXPECT_TRUE(service->IsActive()) << "until the prize is claimed";
    service->IncreaseLettersCounter();  // the debug keys count letters on a complete word too
    EXPECT_EQ(words->CurrentLetterIndex, 5);
    EXPECT_FALSE(letters->ShouldShowLetter(later));
    environment.clock.Move(86400);
    Ticks(1);
    EXPECT_TRUE(letters->ShouldShowLetter(later));
}

// A letter touched in the old word's time is not a letter of the new word; one still standing becomes the new
// word's first.
TEST_F(WordsTest, ALetterTouchedBeforeTheWordEndsDoesNotCountForTheNext) {
    TakeLetter(1);
    // 09:00 plus 15 hours is exactly midnight, so this also checks that the boundary itself
    // belongs to the new word.
    environment.clock.Move(15 * 3600);  // midnight: the next word begins mid-level
    Ticks(1);
    ASSERT_EQ(service->CurrentWord(), "SUN");
    LoadLevel(LevelWithLetter(2));
    EXPECT_EQ(words->CurrentLetterIndex, 0);

    // Standing when the word changes: it turns into the new word's first letter, which counts.
    WordsLetterView* standing = letters->Letter();
    environment.clock.Move(86400);
    Ticks(1);
    ASSERT_EQ(service->CurrentWord(), "MAGIC");
    EXPECT_EQ(standing->Mesh()->name, qv::AssetPath("models/props/Letter_M.glb").string());
    standing->Triggered.Invoke();
    LoadLevel(LevelWithLetter(60));
    EXPECT_EQ(words->CurrentLetterIndex, 1);
}

// The bar's values fit 0.2 for each letter after the first, less 0.1: two letters give 0.1 and
// four give 0.5. One letter would fall below 0 and shows 0. A complete word shows a full bar, and
// the claim button takes the timer's place.
TEST_F(WordsTest, ThePopupLightsTheCollectedLettersAndFillsTheBar) {
    struct Case {
        int letters;
        bool completed;
        std::vector<bool> lit;
        float bar;
    };
    const Case cases[] = {
        {0, false, {false, false, false, false, false}, 0},
        {1, false, {true, false, false, false, false}, 0},
        {2, false, {true, true, false, false, false}, 0.1f},
        {4, false, {true, true, true, true, false}, 0.5f},
        {5, true, {true, true, true, true, true}, 1},
    };
    LoadLevel(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letters);
        words->CurrentLetterIndex = c.letters;
        words->IsWordCompleted = c.completed;
        OpenPopup();
        EXPECT_EQ(PopupLit(), c.lit);
        EXPECT_FLOAT_EQ(views.Popup->Progress(), c.bar);
        EXPECT_EQ(Find(views.Popup->Owner(), "ClaimWord").Owner().ActiveSelf(), c.completed);
        EXPECT_EQ(Find(views.Popup->Owner(), "Timer").Owner().ActiveSelf(), !c.completed);
        // The popup has to be closed before the next case, so that OpenPopup shows it afresh from
        // the changed model.
        Tap(Find(views.Popup->Owner(), "Close"));
        Ticks(40);
        ASSERT_FALSE(popup->IsPopupShown());
    }
}

TEST_F(WordsTest, ThePopupCountsDownAndANewWordClosesIt) {
    LoadLevel(1);
    OpenPopup();
    // The popup is opened and closed once before the clock moves, so the second opening must show
    // the present time left and not the text from the first.
    Tap(Find(views.Popup->Owner(), "Close"));
    Ticks(40);
    environment.clock.Move(60);
    OpenPopup();
    EXPECT_EQ(Find(views.Popup->Owner(), "Timer").Owner().GetComponentInChildren<qv::ui::Text>()->GetText(),
              Zelmo::CountDownTimer::Format(15 * 3600 - 60));
    // With the minute already gone, 15 more hours pass midnight by 60 seconds. The popup shows a
    // word that has ended, so it closes without a tap.
    environment.clock.Move(15 * 3600);
    Ticks(40);
    EXPECT_FALSE(popup->IsPopupShown());
}

TEST_F(WordsTest, AGemPrizeIsPaidOnceAndTheButtonGoesUntilTheNextWord) {
    // With each hat owned and no characters on offer there is no skin to give, which makes the
    // prize gems.
    for (SkinData* skin : skins->GetSkinsData(SkinType::Hat)) skins->SetSkinOwned(skin->Type(), skin->Rarity(), skin->Index());
    LoadLevel(1);
    CompleteWord();
    eventJournal->DispatchEvent(LevelEvents::Loaded);
    Ticks(30);
    EXPECT_TRUE(views.Button->IsPrizeStateActive());
    views.Button->Clicked.Invoke();
    Ticks(40);
    ASSERT_TRUE(popup->IsPopupShown());
    EXPECT_TRUE(Find(views.Popup->Owner(), "Gems").Owner().ActiveSelf());
    const int64_t before = model->GemsBalance;
    qv::Component& claim = Find(views.Popup->Owner(), "ClaimWord");
    Tap(claim);
    // The second tap comes before the popup has closed. The balance may rise only once, by 140 * 2
    // = 280, which is already a multiple of 5.
    Tap(claim);
    EXPECT_EQ(model->GemsBalance, before + 280);
    EXPECT_TRUE(popup->IsPopupShown()) << "the gems fly first";
    Ticks(60);
    EXPECT_FALSE(popup->IsPopupShown());
    EXPECT_EQ(Count(journal, "SkinTaken"), 0);
    EXPECT_TRUE(words->IsPrizeTaken);
    EXPECT_NE(Saved().find(R"("IsPrizeTaken":true)"), std::string::npos);
    EXPECT_FALSE(service->IsActive());
    Ticks(30);
    EXPECT_FALSE(views.Button->IsVisible());
    // A further load must not bring the button back: the prize is taken, so the service is
    // inactive until the next period.
    eventJournal->DispatchEvent(LevelEvents::Loaded);
    Ticks(30);
    EXPECT_FALSE(views.Button->IsVisible()) << "stays away until the next word";
}

// One character is on offer, so the first round takes it and the second falls back to the hat.
// Moving the clock a day between rounds is needed to begin a new word, since the first one's prize
// is taken.
TEST_F(WordsTest, ASkinPrizeGivesTheCharacterFirstThenTheHat) {
    characters.left = 1;
    LoadLevel(1);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        CompleteWord();
        OpenPopup();
        EXPECT_TRUE(Find(views.Popup->Owner(), "Skin").Owner().ActiveSelf());
        Tap(Find(views.Popup->Owner(), "ClaimWord"));
        Ticks(40);
        EXPECT_FALSE(popup->IsPopupShown());
        environment.clock.Move(86400);
        Ticks(1);
    }
    EXPECT_EQ(characters.claimed, 1);
    EXPECT_EQ(skins->GetActiveSkinIndex(SkinType::Hat), 0);
    EXPECT_EQ(Count(journal, "SkinTaken"), 2);
    EXPECT_EQ(Count(journal, "SkinChanged"), 2);
}

TEST_F(WordsTest, TheStripShowsTheNewLetterAndIsRebuiltForEachWord) {
    LoadLevel(1);
    words->CurrentLetterIndex = 4;
    letters->Letter()->Triggered.Invoke();
    LoadLevel(LevelWithLetter(2));
    EXPECT_TRUE(preview->IsShowed());
    // Five letters give 4 * 0.2 - 0.1 = 0.7, and here the strip does not jump to full as the popup
    // does. The container holds five boxes of 100 with a gap of 20 around each, 620 in all.
    EXPECT_FLOAT_EQ(views.Preview->Progress(), 0.7f);
    EXPECT_FLOAT_EQ(preview->ContainerSize(), 5 * 100 + 6 * 20);
    // The words button, taller than the strip, fades as the strip slides over it, so none of it shows at the
    // strip's edges, and comes back as the strip leaves.
    auto* button = views.Button->Owner().GetComponent<qv::ui::CanvasGroup>();
    Ticks(60);
    EXPECT_FLOAT_EQ(button->Alpha(), 0);
    popups->ShowPopup("Words");  // any popup sends it out at once
    Ticks(1);
    EXPECT_FALSE(preview->IsShowed());
    Ticks(60);
    EXPECT_FLOAT_EQ(button->Alpha(), 1);

    // The next word, "SUN", and then "MAGIC" of as many letters as "HAPPY": each has its own boxes, and its
    // first letter slides in.
    Ticks(60);
    for (const char* expected : {"SUN", "MAGIC"}) {
        SCOPED_TRACE(expected);
        // The word has to change before LevelWithLetter is called: "HAPPY" is complete, and with
        // it no level from 2 on shows a letter. "MAGIC" follows a word of another length, so the
        // strip must grow back to five boxes.
        environment.clock.Move(86400);
        Ticks(1);
        TakeLetter(LevelWithLetter(2));
        LoadLevel(LevelWithLetter(80));
        EXPECT_TRUE(preview->IsShowed());
        // Joins the texts of the visible boxes in order, so a box left over from a longer word
        // would spoil the spelling. Only the first may be lit, since one letter has been counted.
        std::string shown;
        std::vector<bool> lit;
        for (const auto& box : views.Preview->LetterViews())
            if (box->Owner().ActiveSelf()) {
                shown += box->Text();
                lit.push_back(box->IsActiveState());
            }
        EXPECT_EQ(shown, expected);
        EXPECT_TRUE(lit.front());
        EXPECT_EQ(std::count(lit.begin(), lit.end(), true), 1);
        // Nothing sends the strip out this time; it has to leave by itself within these frames.
        Ticks(300);
        EXPECT_FALSE(preview->IsShowed());
    }
}

}  // namespace
}  // namespace Game::test::words

namespace Game::test::words {
namespace {

using ::testing::HasSubstr;

// Reading the settings is a check of its own, because FromJson throws when a rule is broken. The
// models are looked up as .json sources in the content folder, while the game loads the .glb files
// baked from them.
TEST(WordsSettingsTest, TheShippedWordsReadAndEveryLetterHasAModel) {
    const std::filesystem::path source(QV_SOURCE_DIR);
    std::ifstream file(source / "content/settings/WordsSettings.json");
    std::stringstream text;
    text << file.rdbuf();
    const auto settings = qv::FromJson<WordsSettings>(qv::Json::Parse(text.str()), "WordsSettings.json");
    for (const std::string& model : settings.LettersMeshes)
        EXPECT_TRUE(std::filesystem::exists(source / "content/models" / (model + ".json"))) << model;
}

TEST(WordsSettingsTest, ReadingNamesTheFieldOfABrokenRule) {
    // Each case needs a full set of 26 models, so that the broken field is the only thing to
    // complain about. The comma goes before every entry but the first.
    std::string letters = R"("LettersMeshes": [)";
    for (char c = 'A'; c <= 'Z'; ++c) letters += std::string(c == 'A' ? "" : ", ") + "\"props/Letter_" + c + "\"";
    letters += "]";
    // Pairs the fields of a record with the text its error must contain. Positions count from 0,
    // so "Moon" is WordsList[1]. "BUTTERFLY" has 9 letters, one over the limit, and 0 hours is
    // refused although it divides by 24.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"("WordsList": ["SUN", "Moon"])", "WordsList[1]: a word is written in capitals A to Z"},
        {R"("WordsList": ["SUN", "ICE TEA"])", "WordsList[1]: a word is written in capitals A to Z"},
        {R"("WordsList": ["BUTTERFLY"])", "WordsList[0]: a word has at most 8 letters"},
        {R"("WordsList": [""])", "WordsList[0]: a word needs at least one letter"},
        {R"("WordsList": [])", "WordsList: needs at least one word"},
        {R"("WordsList": ["SUN"], "TotalHours": 36)", "TotalHours: must be a multiple of 24 hours"},
        {R"("WordsList": ["SUN"], "TotalHours": 0)", "TotalHours: must be a multiple of 24 hours"},
        {R"("WordsList": ["SUN"], "AvailableFromLevel": 0)", "AvailableFromLevel: must be at least 1"},
        {R"("WordsList": ["SUN"], "LetterSpawnChance": 1.5)", "LetterSpawnChance: must lie between 0 and 1"},
        {R"("WordsList": ["SUN"], "PreviewAnimationDuration": 0)", "PreviewAnimationDuration: must be above 0"},
    };
    for (const auto& [fields, message] : cases)
        EXPECT_THAT([&] { qv::FromJson<WordsSettings>(qv::Json::Parse("{" + fields + ", " + letters + "}"), "WordsSettings.json"); },
                    ::testing::ThrowsMessage<qv::RecordError>(HasSubstr(message)))
            << fields;
    // The one word uses only the letter A, which has its model, and the record is still refused:
    // the full alphabet is required whatever the words contain.
    EXPECT_THAT([&] { qv::FromJson<WordsSettings>(qv::Json::Parse(R"({"WordsList": ["A"], "LettersMeshes": ["props/Letter_A"]})"), "WordsSettings.json"); },
                ::testing::ThrowsMessage<qv::RecordError>(HasSubstr("LettersMeshes: needs one model for each letter A to Z")));
}

}  // namespace
}  // namespace Game::test::words
