#pragma once
// Space saves a picture of the authoring scene as "<width>x<height>_<name>.png" in the stage's data folder
// (with the resolution prefix, the default), or as "<name>.png".
#include "engine/scene/Component.h"
#include "tools/authoring/AuthoringStage.h"

#include <string>

namespace Game::Authoring {

std::string ScreenshotName(const std::string& name, bool resolutionPrefix, qv::IVec2 screen);

class ScreenshotMaker : public qv::Component {
public:
    void SetStage(AuthoringStage* stage) { _stage = stage; }
    void SetName(std::string name) { _name = std::move(name); }
    void SetResolutionPrefix(bool prefix) { _resolutionPrefix = prefix; }
    std::filesystem::path Save();

protected:
    void Update() override {
        if (_stage && _stage->Input().KeyPressed("Space")) Save();
    }

private:
    AuthoringStage* _stage = nullptr;
    std::string _name = "screenshot";
    bool _resolutionPrefix = true;
};

}  // namespace Game::Authoring
