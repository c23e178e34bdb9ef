#include "game/gameplay/monsters/MonsterControllerBase.h"

#include "engine/scene/GameObject.h"
#include "game/gameplay/monsters/MonsterView.h"

#include <stdexcept>

namespace Game {

MonsterView& ViewOf(const MonsterData& monster) {
    auto* view = dynamic_cast<MonsterView*>(monster.View);
    if (!view) throw std::logic_error("monster " + std::string(qv::EnumName(monster.Type)) + " has no monster view");
    return *view;
}

namespace {
const std::shared_ptr<MonsterData>& Require(const std::shared_ptr<MonsterData>& monster) {
    if (!monster || !monster->Model) throw std::invalid_argument("a monster controller needs a monster with a model");
    return monster;
}
}  // namespace

MonsterControllerBase::MonsterControllerBase(std::shared_ptr<MonsterData> monster)
    : _data(Require(monster)), _type(_data->Type), _view(ViewOf(*_data)), _model(*_data->Model), _viewHandle(&_view) {}

void MonsterControllerBase::OnInitialized() {
    // The bars are the interface's: a context without an interface (a tool, a test of the rules) has none.
    if (Container().HasBinding<IMonsterHealthBars>()) Container().GetInstance<IMonsterHealthBars>().Attach(*this, _view, _model);
}

void MonsterControllerBase::OnDispose() {
    _data->View = nullptr;
    // The scene may have freed the objects first when the whole game closes.
    if (MonsterView* view = _viewHandle.Get()) view->Owner().Destroy();
}

void MonsterControllerBase::OnDisabled() {
    _view.StopAnimations();
    _view.Owner().SetActive(false);
}

}  // namespace Game
