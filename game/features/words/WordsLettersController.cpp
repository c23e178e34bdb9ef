#include "game/features/words/WordsLettersController.h"

#include "engine/math/Random.h"
#include "engine/time/Clock.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/events/WordsEvents.h"

#include <cmath>

namespace Game {

WordsLettersController::WordsLettersController(WordsService& service, LetterPlaceholderView& placeholder,
                                               WordsSettings& settings, PlayerStateData& player, WordsModel& model,
                                               ObjectsFactory& objects, TemplatesSettings& templates)
    : _service(service), _placeholder(placeholder), _settings(settings), _player(player), _model(model), _objects(objects) {
    // A template the settings leave unnamed has no builder: then no letter is placed.
    if (templates.LetterTemplate.Build) _objects.RegisterFactory<WordsLetterView>(templates.LetterTemplate, &_placeholder.Owner());
    AddListener(LevelEvents::Loaded, {this, &WordsLettersController::OnLevelLoaded});
    AddListener(LevelEvents::Restart, {this, &WordsLettersController::OnLevelRestart});
    AddListener(LevelEvents::Clear, {this, &WordsLettersController::OnLevelClear});
    AddListener(WordsEvents::TimerReset, {this, &WordsLettersController::OnTimerReset});
}

bool WordsLettersController::ShouldShowLetter(int levelNumber) const {
    if (levelNumber == _settings.AvailableFromLevel) return true;
    if (levelNumber < _settings.AvailableFromLevel) return false;
    if (_model.IsWordCompleted) return false;
    if (_placeholder.Owner().Position() == qv::Vec3(0)) return false;
    // A generator of the level's own, so the answer depends on the level alone and no other draw moves.
    qv::Random random(static_cast<uint64_t>(levelNumber));
    return random.NextDouble() < _settings.LetterSpawnChance;
}

void WordsLettersController::OnLevelLoaded() {
    if (!ShouldShowLetter(_player.LevelNumber())) return;
    qv::ModelPtr mesh = _service.GetCurrentLetterMesh();
    if (!mesh) return;
    _isLetterCollected = false;
    StopListening();
    WordsLetterView& letter = _objects.Instantiate<WordsLetterView>();
    _view = &letter;
    letter.ResetView();
    letter.SetMesh(mesh);
    letter.Triggered.AddListener({this, &WordsLettersController::OnLetterTriggered});
    _listening = true;
}

void WordsLettersController::OnLetterTriggered() {
    // The hero and a monster may both run through it: it is taken once.
    if (_isLetterCollected) return;
    WordsLetterView* letter = _view.Get();
    if (!letter || !letter->IsCollectable()) return;
    _isLetterCollected = true;
    letter->SetLocalScale(0);
    letter->PlayCollectFX();
    letter->DisableCollider();
    DispatchEvent(WordsEvents::LetterCollected);
}

void WordsLettersController::OnLevelRestart() {
    WordsLetterView* letter = _view.Get();
    if (!letter) return;
    _isLetterCollected = false;
    letter->ResetView();
    // The level's own letter stands again as the word's next one, which a new word may have changed.
    if (_listening) letter->SetMesh(_service.GetCurrentLetterMesh());
}

void WordsLettersController::OnLevelClear() {
    if (_isLetterCollected) {
        _isLetterCollected = false;
        _service.IncreaseLettersCounter();
    }
    StopListening();
}

void WordsLettersController::OnTimerReset() {
    // A letter of the old word is not one of the new word's.
    _isLetterCollected = false;
    WordsLetterView* letter = _view.Get();
    if (!letter || !_listening || !letter->IsCollectable()) return;
    letter->SetMesh(_service.GetCurrentLetterMesh());
}

void WordsLettersController::StopListening() {
    if (WordsLetterView* letter = _view.Get(); letter && _listening)
        letter->Triggered.RemoveListener({this, &WordsLettersController::OnLetterTriggered});
    _listening = false;
}

void WordsLettersController::Update(float) {
    WordsLetterView* letter = _view.Get();
    if (!letter || !_listening) return;
    const double phase = qv::Time::Now() * static_cast<double>(_settings.RotationSpeed);
    letter->Rotate(_settings.RotationAmplitude * static_cast<float>(std::sin(phase)));
}

}  // namespace Game
