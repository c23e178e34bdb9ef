#pragma once
// One monster in play: its type, its scene view and its run model.
//
// Lifetime: the model is shared with whoever else follows the monster. The view is not owned: the monsters
// controller that created the view drops this record from the run model's lists before it frees the view.
#include "game/foundation/datatypes/IMonsterView.h"
#include "game/foundation/models/MonsterModel.h"

#include <memory>
#include <stdexcept>

namespace Game {

struct MonsterData {
    MonsterType Type = MonsterType::Unknown;
    IMonsterView* View = nullptr;
    std::shared_ptr<MonsterModel> Model;

    bool IsActive() const { return RequireModel().IsActive(); }
    MonsterState State() const { return RequireModel().State; }
    MonsterSize Size() const { return RequireModel().Size; }
    qv::Vec3 HeadPosition() const { return RequireView().HeadPosition(); }
    qv::Vec3 ShotPosition() const { return RequireView().ShotPosition(); }
    /// Writes the size into the model, then shows it.
    void SetSize(MonsterSize size) {
        RequireModel().Size = size;
        RequireView().SetSize(size);
    }

private:
    MonsterModel& RequireModel() const {
        if (!Model) throw std::logic_error("MonsterData: monster has no model");
        return *Model;
    }
    IMonsterView& RequireView() const {
        if (!View) throw std::logic_error("MonsterData: monster has no view");
        return *View;
    }
};

}  // namespace Game
