#pragma once
// A reference from settings to a heavy asset (a sprite, a template, a clip) by its project path. It loads
// the asset on request from the resources folder, hands it out and releases it again.
//
//     Game::SpriteReference portrait;                       // read from settings: m_AssetGUID, m_AssetPath
//     co_await portrait.LoadAsync();                        // at least one tick
//     std::shared_ptr<qv::Image> image = portrait.GetInstance();   // empty, with an error logged, if it failed
//     portrait.Release();
//
// Lifetime: references live in settings for the whole process and keep a loaded asset until Release().
// Two routines loading one reference share its request.
#include "engine/animation/SkeletonData.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/GameObject.h"
#include "engine/serialization/Record.h"
#include "framework/core/Template.h"
#include "game/foundation/assets/ILoadableAsset.h"
#include "game/foundation/assets/ResourceProvider.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

namespace Game {

class AssetReference {
public:
    static constexpr std::string_view ResourcesPath = "Assets/Resources/";

    AssetReference() = default;
    explicit AssetReference(std::string guid) : m_AssetGUID(std::move(guid)) {}
    virtual ~AssetReference() = default;

    std::string m_AssetGUID;
    std::string m_AssetPath;
    QV_FIELDS(AssetReference, m_AssetGUID, m_AssetPath);

    const std::string& AssetGUID() const { return m_AssetGUID; }
    /// The file name without its folders and its extension: "Assets/Resources/Monsters/Frog.png" is "Frog".
    std::string AssetName() const;
    /// The path the resources folder knows: the resources root removed and the file's extension cut off the
    /// end ("Monsters/Frog"). Only the final suffix goes: a folder named "Icons.png" stays whole. Empty when
    /// no path is set.
    std::optional<std::string> GetAssetPath() const;

    virtual bool IsValid(const void* asset) const = 0;
    virtual std::type_index GetAssetType() const = 0;
};

template <class T>
class AssetReferenceT : public AssetReference, public ILoadableAsset {
public:
    using AssetReference::AssetReference;

    bool IsValid(const void*) const override { return false; }
    std::type_index GetAssetType() const override { return typeid(T); }

    qv::Routine LoadAsync() override { return Load(this); }
    bool IsLoaded() const override { return !_loading && _asset != nullptr; }
    void Release() override {
        if (!_asset) return;
        if (ResourceProvider* provider = ResourceProvider::Current()) provider->Unload(_asset);
        _asset.reset();
        _request.reset();
    }

    /// Tells the resources folder that this asset will soon be loaded (see ResourceProvider::Prefetch). Does
    /// nothing when it is loaded, loading or has no path.
    void Prefetch() const {
        if (_asset || _loading) return;
        ResourceProvider* provider = ResourceProvider::Current();
        if (const std::optional<std::string> path = GetAssetPath(); path && provider) provider->Prefetch(*path, typeid(T));
    }

    /// The loaded asset; empty, logging "Asset reference NAME of type T is not loaded.", when there is none.
    std::shared_ptr<T> GetInstance() const {
        if (!_asset) qv::Log::Error("Asset reference {} of type {} is not loaded.", AssetName(), ShortTypeName());
        return _asset;
    }

protected:
    virtual std::string_view ShortTypeName() const = 0;

private:
    // A static coroutine taking the reference by pointer: the reference outlives the routine (it lives in settings).
    static qv::Routine Load(AssetReferenceT* self) {
        if (self->IsLoaded()) co_return;
        const std::optional<std::string> path = self->GetAssetPath();
        if (!self->_loading) {
            ResourceProvider* provider = ResourceProvider::Current();
            if (!path || !provider) {
                self->ReportFailure(path.value_or(""));
                co_return;
            }
            self->_loading = true;
            self->_request = provider->LoadAsync(*path, typeid(T));
        }
        std::shared_ptr<ResourceRequest> request = self->_request;
        while (request && !request->IsDone) co_await qv::NextTick();
        self->_loading = false;
        if (request && request->Asset) {
            self->_asset = std::static_pointer_cast<T>(request->Asset);
            co_return;
        }
        self->_request.reset();
        self->ReportFailure(path.value_or(""));
    }

    void ReportFailure(std::string_view path) const {
        qv::Log::Error("Failed to load asset reference: {} at path: {}.", AssetName(), path);
    }

    std::shared_ptr<T> _asset;
    std::shared_ptr<ResourceRequest> _request;
    bool _loading = false;
};

class SpriteReference : public AssetReferenceT<qv::Image> {
public:
    using AssetReferenceT::AssetReferenceT;

protected:
    std::string_view ShortTypeName() const override { return "Sprite"; }
};

/// A template scene object, built by copying.
class SceneObjectReference : public AssetReferenceT<Zelmo::Template<qv::GameObject>> {
public:
    using AssetReferenceT::AssetReferenceT;

protected:
    std::string_view ShortTypeName() const override { return "GameObject"; }
};

class AnimationReference : public AssetReferenceT<qv::ClipData> {
public:
    using AssetReferenceT::AssetReferenceT;

protected:
    std::string_view ShortTypeName() const override { return "AnimationClip"; }
};

}  // namespace Game
