/*
 * Cycles through monster types, builds posed bodies for the current one and saves a picture of
 * them. The base class handles keys, saving and the bodies' lifetime; the derived makers choose
 * the evolutions in Build and pose them in Place. Update changes the type first, then places, then
 * saves, so a picture shows the type chosen in the same tick.
 */
#include "tools/authoring/MonsterPreviewMakers.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/gameplay/monsters/MonsterEvolutionView.h"
#include "game/gameplay/monsters/MonsterLayout.h"

#include <cctype>
#include <stdexcept>

namespace Game::Authoring {

// Works on an index from 0 to 30. From type 31, step +1 gives 31 % 31 = 0, type 1; from type 1,
// step -1 gives -1, which the added span turns into 30, type 31. The second modulo is needed
// because C++ keeps the sign of a negative remainder.
MonsterType StepPreviewType(MonsterType type, int step) {
    const int span = kLastPreviewType - kFirstPreviewType + 1;
    int index = static_cast<int>(type) - kFirstPreviewType;
    if (index < 0 || index >= span) index = step > 0 ? -1 : span;  // outside the cycle: enter it at an end
    index = ((index + step) % span + span) % span;
    return static_cast<MonsterType>(index + kFirstPreviewType);
}

// Before creation this only stores the type, and OnCreate builds it; afterwards it rebuilds at
// once.
void MonsterPreviewMakerBase::SetType(MonsterType type) {
    _type = type;
    if (IsCreated()) Build();
}

void MonsterPreviewMakerBase::OnCreate() {
    if (!_stage || !_settings) throw std::logic_error("a monster preview maker needs its stage and the monsters' settings");
    _settings->Initialize();
    Build();
}

void MonsterPreviewMakerBase::Update() {
    qv::Input& input = _stage->Input();
    if (input.KeyPressed("D")) SetType(StepPreviewType(_type, +1));
    if (input.KeyPressed("A")) SetType(StepPreviewType(_type, -1));
    Place();
    if (input.KeyPressed("Space")) Save();
}

std::filesystem::path MonsterPreviewMakerBase::Save() {
    // Places again because a caller may save right after SetType, before an Update has posed the
    // new bodies.
    Place();
    std::string name(qv::EnumName(_type));
    // The cast to unsigned char is required: tolower is undefined for negative char values.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::filesystem::path path = _stage->WritePng(_stage->Capture(), Folder() + name + "_preview.png");
    qv::Log::Info("<color=yellow>{} created.</color>", qv::EnumName(_type));
    return path;
}

MonsterEvolutionView& MonsterPreviewMakerBase::AddBody(MonsterSize size, float& initialScale) {
    const MonsterSettingsData& data = _settings->GetMonsterData(_type);
    // An evolution missing from the settings throws std::out_of_range here.
    const MonsterEvolutionData& evolution = data.Evolutions.at(static_cast<size_t>(size));
    MonsterEvolutionView& body = BuildMonsterEvolution(_stage->Models().Load(evolution.Model + ".glb"), Owner());
    body.InitAnimations(evolution);
    body.PlayAnimationImmediately(AnimationTrigger::Idle);
    // At speed 0 the clip does not advance by itself, so the time set in Pose holds.
    body.SetAnimationSpeed(0);
    // Read before Pose overwrites the scale; otherwise the factor would build up tick after tick.
    initialScale = body.Owner().LocalScale().x;
    _bodies.emplace_back(&body.Owner());
    return body;
}

void MonsterPreviewMakerBase::ClearBodies() {
    for (auto& body : _bodies)
        if (qv::GameObject* object = body.Get()) object->Destroy();
    _bodies.clear();
}

void MonsterPreviewMakerBase::Pose(MonsterEvolutionView& body, const MonsterPreviewTransformData& slot, float scale, qv::Vec3 offset) {
    body.Owner().SetLocalScale(qv::Vec3(scale));
    body.Owner().SetLocalPosition(slot.Position + offset);
    body.Owner().SetLocalRotation(slot.Rotation);
    if (auto* player = body.AnimationPlayer()) player->SetTime(slot.Time);
}

void MonsterPreviewMaker::Build() {
    ClearBodies();
    _previewData = _settings->GetMonsterData(_type).PreviewData2D;
    // Evolution 0 on the left, 2 in the middle, 1 on the right.
    _views[0] = &AddBody(MonsterSize::Small, _initialScales[0]);
    _views[1] = &AddBody(MonsterSize::Large, _initialScales[1]);
    _views[2] = &AddBody(MonsterSize::Medium, _initialScales[2]);
}

void MonsterPreviewMaker::Place() {
    const MonsterPreviewTransformData* slots[] = {&_previewData.LeftTransform, &_previewData.CenterTransform, &_previewData.RightTransform};
    // The slots follow the order of _views. A slot scale of 0.5, an initial scale of 2 and a
    // preview scale of 1.5 give 1.5.
    for (size_t i = 0; i < _views.size(); ++i)
        if (_views[i]) Pose(*_views[i], *slots[i], slots[i]->Scale * _initialScales[i] * _previewData.Scale, _previewData.Offset);
}

void MonsterPreviewSmallMaker::Build() {
    ClearBodies();
    _previewData = _settings->GetMonsterData(_type).SmallPreviewData;
    _view = &AddBody(MonsterSize::Large, _initialScale);
}

void MonsterPreviewSmallMaker::Place() {
    // Scale squared: the small portraits are authored with their scale applied twice.
    if (_view) Pose(*_view, _previewData, _previewData.Scale * _previewData.Scale, {0, 0, 0});
}

}  // namespace Game::Authoring
