/*
 * Turns key presses into events, popups, time scale changes and screenshots. Each Update first
 * refreshes the modifier flags, and only when none is set goes on to steering and then shortcuts.
 * Presses and releases are latched in flags, so a held steering key keeps sending its event on
 * later frames without a new press.
 */
#include "game/foundation/input/KeyboardController.h"

#include "engine/core/Log.h"
#include "engine/time/Clock.h"
#include "game/foundation/datatypes/MonsterTeamData.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/KeyboardEvents.h"
#include "game/foundation/events/LevelEvents.h"

#include <fmt/format.h>

#include <algorithm>

namespace Game {

// A 1080 by 1920 screen and number 3 give a name that starts with 1080x1920 and ends with _3.png.
std::string KeyboardController::ScreenshotName(int width, int height, int number) {
    return fmt::format("{}x{}_Quillavex_{}.png", width, height, number);
}

void KeyboardController::Update(float) {
    // The modifiers are read before the early return; otherwise their release would go unseen and
    // the other keys would stay blocked.
    if (Pressed("Left Ctrl") || Pressed("Left GUI")) cmdPressed = true;
    if (Released("Left Ctrl") || Released("Left GUI")) cmdPressed = false;
    if (Pressed("Left Alt") || Pressed("Right Alt")) altPressed = true;
    if (Released("Left Alt") || Released("Right Alt")) altPressed = false;
    if (cmdPressed || altPressed) return;
    ReadSteering();
    ReadShortcuts();
}

void KeyboardController::ReadSteering() {
    // One key of the four pairs changes a frame, in this order, as pressing and releasing do.
    if (Pressed("A") || Pressed("Left")) leftPressed = true;
    else if (Pressed("D") || Pressed("Right")) rightPressed = true;
    else if (Pressed("W") || Pressed("Up")) upPressed = true;
    else if (Pressed("S") || Pressed("Down")) downPressed = true;
    if (Released("A") || Released("Left")) leftPressed = false;
    else if (Released("D") || Released("Right")) rightPressed = false;
    else if (Released("W") || Released("Up")) upPressed = false;
    else if (Released("S") || Released("Down")) downPressed = false;

    // Left wins over right and up over down when both are held. The axes are tested separately, so
    // a diagonal sends two events in one frame.
    if (leftPressed) DispatchEvent(KeyboardEvents::LeftKeyPressed);
    else if (rightPressed) DispatchEvent(KeyboardEvents::RightKeyPressed);
    if (upPressed) DispatchEvent(KeyboardEvents::UpKeyPressed);
    else if (downPressed) DispatchEvent(KeyboardEvents::DownKeyPressed);
}

void KeyboardController::ReadShortcuts() {
    // One chain handles at most one shortcut a frame; the earliest match wins.
    if (Pressed("R")) {
        DispatchEvent(LevelEvents::Restart);
    } else if (Pressed("N")) {
        DispatchEvent(LevelEvents::Next);
    } else if (Pressed("F")) {
        DispatchEvent(LevelEvents::Restart);
        DispatchEvent(GameEvents::FastFighting);
    } else if (Pressed("C")) {
        _popups.ShowPopup("ChestRoom");
    } else if (Pressed("U")) {
        _popups.ShowPopup("MonsterUnlock", MonsterUnlockData{MonsterType::DarkDragon, true});
    } else if (Pressed("B")) {
        ShowNextBadge();
    } else if (Pressed("P")) {
        // The exact comparison works because pausing stores a literal 0 and the clamp below ends
        // at exactly 0. Resuming restores the scale saved by the last pause, or 1 if there was
        // none.
        if (qv::Time::Scale() == 0) {
            qv::Time::SetScale(timeScale);
        } else {
            timeScale = qv::Time::Scale();
            qv::Time::SetScale(0);
        }
    } else if (Pressed("[")) {
        // A scale of 0.1 ends at 0, not at -0.1.
        if (qv::Time::Scale() > 0) qv::Time::SetScale(std::clamp(qv::Time::Scale() - 0.2f, 0.0f, 1.0f));
    } else if (Pressed("]")) {
        qv::Time::SetScale(qv::Time::Scale() + 0.2f);
    } else if (Pressed("F5")) {
        // Counted before the capture check, so an attempt without a screen also uses up a number.
        ++screenShotNumber;
        const std::string name = ScreenshotName(_input.ScreenSize().x, _input.ScreenSize().y, screenShotNumber);
        // Calling an empty std::function would throw.
        if (!_capture) {
            qv::Log::Warning("[KeyboardController] no screen to capture for {}", name);
            return;
        }
        _capture(name);
        qv::Log::Info("{} saved.", name);
    }
}

void KeyboardController::ShowNextBadge() {
    if (_badges.TotalBadges() == 0) {
        qv::Log::Warning("[KeyboardController] no badge template is authored: nothing to unlock");
        return;
    }
    // Raised without a save, as a preview; the next save of the player state keeps the count.
    const int index = _model.BadgesUnlocked++;
    // The index is the count before the increment: with 2 badges unlocked, template 2 is shown and
    // the count becomes 3.
    _popups.ShowPopup("BadgeUnlock", _badges.GetBadgeTemplate(index));
}

}  // namespace Game
