#pragma once
// The editor's keys: steering with A/D or the arrows (an event every frame a key is held), and developer
// shortcuts. While Control, Command or Alt is held no other key is read, so the editor's own shortcuts never
// restart a level.
//
// | key     | does                                                        |
// | R       | restarts the level                                          |
// | N       | the next level                                              |
// | F       | restarts, then fights fast                                  |
// | C       | queues the chest room                                       |
// | U       | queues the monster unlock popup with a free DarkDragon      |
// | B       | queues the next badge's unlock popup (counted, not saved)   |
// | P       | pauses (time scale 0) or restores the scale it paused       |
// | [ and ] | time scale down by 0.2 (not below 0) and up by 0.2         |
// | F5      | a screenshot "<width>x<height>_Quillavex_<n>.png", n from 1 |
#include "engine/input/Input.h"
#include "framework/core/Controller.h"
#include "framework/core/IUpdatable.h"
#include "framework/popups/IPopupsManager.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/settings/BadgesSettings.h"

#include <functional>
#include <string>

namespace Game {

class KeyboardController : public Zelmo::Controller, public Zelmo::IUpdatable {
public:
    KeyboardController(qv::Input& input, GameModel& model, BadgesSettings& badges, Zelmo::IPopupsManager& popups)
        : _input(input), _model(model), _badges(badges), _popups(popups) {}
    void Update(float deltaTime) override;

    /// Writes the screen to a file of that name; the app sets it where a display exists.
    void SetScreenCapture(std::function<void(const std::string& fileName)> capture) { _capture = std::move(capture); }
    /// The name of the n-th screenshot of a screen of that size.
    static std::string ScreenshotName(int width, int height, int number);

private:
    bool Pressed(std::string_view key) const { return _input.KeyPressed(key); }
    bool Released(std::string_view key) const { return _input.KeyReleased(key); }
    void ReadSteering();
    void ReadShortcuts();
    void ShowNextBadge();

    qv::Input& _input;
    GameModel& _model;
    BadgesSettings& _badges;
    Zelmo::IPopupsManager& _popups;
    std::function<void(const std::string&)> _capture;
    bool cmdPressed = false;
    bool altPressed = false;
    bool leftPressed = false;
    bool rightPressed = false;
    bool upPressed = false;
    bool downPressed = false;
    float timeScale = 1;
    int screenShotNumber = 0;
};

}  // namespace Game
