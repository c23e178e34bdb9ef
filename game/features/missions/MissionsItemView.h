#pragma once
// One slot of the missions board: its description, a progress bar with "3/10", and by the mission's state
// the reward with a claim button (completed), or a lock with a countdown and a video button that skips it
// (cooldown).
//
//     item.SetState(MissionState::Completed);
//     item.SetProgress(3, 10, 0.3f);
//     co_await item.ActiveToCompletedRoutine();
//
// Lifetime: parts followed by checked handles; the routines run on the item's object.
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/animation/Tween.h"
#include "framework/components/CountDownTimer.h"
#include "framework/formatters/NumberFormatter.h"
#include "framework/signals/Signal.h"
#include "game/foundation/components/SimpleButton.h"
#include "game/foundation/components/TextButton.h"
#include "game/foundation/datatypes/MissionEnums.h"

#include <string>

namespace Game {

class MissionsItemView : public qv::Component {
public:
    static constexpr const char* ProgressTextFormat = "{0}/{1}";
    static constexpr const char* RewardsTextFormat = "<sprite=0>{0}";

    struct Parts {
        qv::GameObject* ActiveState = nullptr;
        qv::GameObject* CompletedState = nullptr;
        qv::GameObject* LockedState = nullptr;
        /// Played on the state object that comes in.
        Zelmo::Tween* TweenActiveToCompleted = nullptr;
        Zelmo::Tween* TweenCompletedToActive = nullptr;
        Zelmo::Tween* TweenCompletedToLocked = nullptr;
        Zelmo::Tween* TweenLockedToActive = nullptr;
        qv::ui::Text* DescriptionText = nullptr;
        qv::ui::Text* ProgressText = nullptr;
        qv::ui::Text* RewardsText = nullptr;
        Zelmo::CountDownTimer* CooldownTimer = nullptr;
        qv::ui::Image* ProgressBar = nullptr;
        SimpleButton* ClaimButton = nullptr;
        CtaButton* SkipButton = nullptr;
    };
    void SetParts(const Parts& parts);

    Zelmo::Signal<MissionsItemView*> ClaimClicked;
    /// The count the slot last showed.
    int CurrentValue = 0;

    ICtaButton* SkipButton() const { return _skipButton.Get(); }
    qv::Vec3 ClaimPosition() const;

    void SetState(MissionState state);
    void SetProgress(int current, int goal, float fraction);
    void SetDescription(const std::string& text);
    void SetRewards(int64_t amount, const Zelmo::LongFormatter& formatter);
    void SetTimer(int64_t seconds);

    qv::Routine ActiveToCompletedRoutine();
    qv::Routine CompletedToActiveRoutine();
    qv::Routine CompletedToLockedRoutine();
    qv::Routine LockedToActiveRoutine();

    // What the slot shows, for tests and the playtest.
    std::string Description() const;
    std::string ProgressText() const;
    std::string RewardsText() const;
    std::string TimerText() const;
    MissionState ShownState() const;

private:
    void OnClaim() { ClaimClicked.Invoke(this); }
    void SetSkipInteractable(bool value);
    static qv::Routine Transition(MissionsItemView* self, qv::Handle<qv::GameObject> from, qv::Handle<qv::GameObject> to,
                                  qv::Handle<Zelmo::Tween> tween);

    qv::Handle<qv::GameObject> _activeState, _completedState, _lockedState;
    qv::Handle<Zelmo::Tween> _tweenActiveToCompleted, _tweenCompletedToActive, _tweenCompletedToLocked, _tweenLockedToActive;
    qv::Handle<qv::ui::Text> _descriptionText, _progressText, _rewardsText;
    qv::Handle<Zelmo::CountDownTimer> _cooldownTimer;
    qv::Handle<qv::ui::Image> _progressBar;
    qv::Handle<SimpleButton> _claimButton;
    qv::Handle<CtaButton> _skipButton;
};

}  // namespace Game
