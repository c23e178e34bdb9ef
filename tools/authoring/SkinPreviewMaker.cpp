#include "tools/authoring/SkinPreviewMaker.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

#include <stdexcept>

namespace Game::Authoring {

std::string SkinPictureName(const std::string& objectName) {
    // A hand-named copy shorter than the template suffix keeps its whole name rather than failing.
    const std::string name = objectName.size() > kTemplateSuffixLength ? objectName.substr(0, objectName.size() - kTemplateSuffixLength)
                                                                         : objectName;
    return name + ".png";
}

void SkinPreviewMaker::OnCreate() {
    if (!_stage) throw std::logic_error("SkinPreviewMaker: no stage");
    if (_skin) {
        _index = -1;
        return;
    }
    _index = 0;
    Replace();
}

void SkinPreviewMaker::Update() {
    qv::Input& input = _stage->Input();
    if (input.KeyPressed("D")) Next();
    if (input.KeyPressed("A")) Previous();
    if (input.KeyPressed("Space")) Save();
}

void SkinPreviewMaker::Next() {
    if (_templates.empty()) return;
    _index = _index + 1 >= static_cast<int>(_templates.size()) ? 0 : _index + 1;
    Replace();
}

void SkinPreviewMaker::Previous() {
    if (_templates.empty()) return;
    _index = _index <= 0 ? static_cast<int>(_templates.size()) - 1 : _index - 1;
    Replace();
}

void SkinPreviewMaker::Replace() {
    if (qv::GameObject* old = _skin.Get()) old->Destroy();
    _skin = nullptr;
    if (_index < 0 || _index >= static_cast<int>(_templates.size())) return;
    const HatTemplate& hat = _templates[static_cast<size_t>(_index)];
    qv::GameObject& copy = hat.Build(Owner());
    copy.SetName(hat.Name);
    _skin = &copy;
}

std::filesystem::path SkinPreviewMaker::Save() {
    qv::GameObject* skin = _skin.Get();
    if (!skin) {
        qv::Log::Warning("[SkinPreviewMaker] no hat on stage to save");
        return {};
    }
    const std::string file = SkinPictureName(skin->Name());
    const std::filesystem::path path = _stage->WritePng(_stage->Capture(), "Media/Textures/Canvas/Hats/" + file);
    qv::Log::Info("<color=yellow>{} created.</color>", file);
    return path;
}

}  // namespace Game::Authoring
