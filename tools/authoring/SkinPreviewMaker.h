#pragma once
// The hat portrait maker: one hat on stage at a time. D shows the next hat, A the one before (both wrap),
// Space saves "Media/Textures/Canvas/Hats/<name>.png" in the stage's data folder.
//
//     maker.SetTemplates({{"BallCap_HatPrefab", BuildBallCap}, ...});   // copies are named as their template
//
// The file is named after the copy on stage without its last 10 characters (the "_HatPrefab" that names a
// hat template); a name of 10 characters or fewer is used whole.
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "tools/authoring/AuthoringStage.h"

#include <functional>
#include <string>
#include <vector>

namespace Game::Authoring {

/// Characters cut from the end of a copy's name to name its picture.
inline constexpr size_t kTemplateSuffixLength = 10;
/// "<name>.png" for a copy named `objectName`.
std::string SkinPictureName(const std::string& objectName);

class SkinPreviewMaker : public qv::Component {
public:
    struct HatTemplate {
        std::string Name;
        std::function<qv::GameObject&(qv::GameObject& parent)> Build;
    };
    void SetStage(AuthoringStage* stage) { _stage = stage; }
    void SetCamera(qv::Camera* camera) { _camera = camera; }
    void SetTemplates(std::vector<HatTemplate> templates) { _templates = std::move(templates); }
    /// A copy placed by hand before the maker starts: it stays until D or A replaces it.
    void SetSkin(qv::GameObject* skin) { _skin = skin; }
    qv::GameObject* Skin() const { return _skin.Get(); }
    int Index() const { return _index; }
    void Next();
    void Previous();
    std::filesystem::path Save();

protected:
    void OnCreate() override;
    void Update() override;

private:
    void Replace();

    AuthoringStage* _stage = nullptr;
    qv::Handle<qv::Camera> _camera;
    std::vector<HatTemplate> _templates;
    qv::Handle<qv::GameObject> _skin;
    int _index = 0;
};

}  // namespace Game::Authoring
