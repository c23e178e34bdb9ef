/*
 * Turns a monster type into the assets to load before it can be shown, one per evolution in its
 * settings. An asset holds only a model path and passes load, check and release calls to the
 * shared cache. Assets are made on first request and kept by path, so asking again returns the
 * same pointers.
 */
#include "game/gameplay/monsters/MonstersCatalogue.h"

#include "engine/core/Log.h"

namespace Game {

class MonstersCatalogue::ModelAsset : public ILoadableAsset {
public:
    ModelAsset(qv::ModelCache& models, std::string path) : _models(models), _path(std::move(path)) {}

    qv::Routine LoadAsync() override { return Load(this); }
    bool IsLoaded() const override { return _models.Contains(_path); }
    /// The model is shared by every monster of its type: the cache forgets it once the last of them is gone.
    void Release() override { _models.Release(_path); }

private:
    static qv::Routine Load(ModelAsset* self) {
        if (self->IsLoaded()) co_return;
        auto future = self->_models.LoadAsync(self->_path);
        try {
            co_await future;
        } catch (const std::exception& e) {
            qv::Log::Error("monster model: {}", e.what());
        }
    }

    qv::ModelCache& _models;
    std::string _path;
};

MonstersCatalogue::MonstersCatalogue(MonstersSettings& settings, qv::ModelCache& models) : _settings(settings), _models(models) {}

MonstersCatalogue::~MonstersCatalogue() = default;

std::vector<ILoadableAsset*> MonstersCatalogue::GetLoadableAssets(MonsterType type) {
    std::vector<ILoadableAsset*> assets;
    for (const auto& evolution : _settings.GetMonsterData(type).Evolutions) {
        const std::string path = evolution.Model + ".glb";
        // Indexing inserts an empty entry for a new path, which the next line fills; types that
        // name the same model share one asset.
        auto& asset = _assets[path];
        if (!asset) asset = std::make_unique<ModelAsset>(_models, path);
        assets.push_back(asset.get());
    }
    return assets;
}

}  // namespace Game
