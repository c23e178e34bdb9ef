#pragma once
// The game's settings assets, read once from the assets folder and bound into the root context.
//
//     Game::SettingsContainer settings(qv::AssetPath("settings"));
//     Game::ReadGameSettings(settings);            // every asset the game ships, each from <Name>.json
//     settings.ResolveTemplates(catalog);          // template fields get the builders of their names
//     settings.BindTo(context);                    // before the context initialises: it binds them first
//
// A record is read from `<folder>/<kRecordName>.json`: a missing file, an unknown key or a broken rule throws
// qv::RecordError naming the file and the field, so a bad asset stops the start instead of playing wrong.
// Each type is held once; reading or adding it again throws.
//
// Lifetime: the container owns every record; bound records are references into it, so it must outlive the
// context it is bound to (the app keeps it beside the world). Records never move once added.
#include "engine/serialization/Record.h"
#include "framework/core/ContextBase.h"
#include "framework/core/TypeName.h"
#include "game/foundation/settings/TemplateCatalog.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

namespace Game {

class SettingsContainer {
public:
    /// `folder` holds the baked settings files (the assets folder's settings/).
    explicit SettingsContainer(std::filesystem::path folder) : _folder(std::move(folder)) {}
    SettingsContainer(const SettingsContainer&) = delete;
    SettingsContainer& operator=(const SettingsContainer&) = delete;
    SettingsContainer(SettingsContainer&&) = default;
    SettingsContainer& operator=(SettingsContainer&&) = default;

    /// Reads T from `<folder>/<T::kRecordName>.json` and keeps it.
    template <qv::RecordType T>
    T& Read() {
        return Keep(std::make_shared<T>(qv::ReadRecordFile<T>(FileOf(T::kRecordName))));
    }

    /// Keeps a settings object that is not read from a file (templates filled by the app's builders).
    template <class T>
    T& Add(T value = {}) {
        return Keep(std::make_shared<T>(std::move(value)));
    }

    template <class T>
    bool Has() const {
        return Find(typeid(T)) != nullptr;
    }
    /// The held T; throws naming the type when it was never read or added.
    template <class T>
    T& Get() const {
        const Entry* entry = Find(typeid(T));
        if (!entry) throw std::logic_error("SettingsContainer: no " + Zelmo::ShortTypeName<T>() + " was read");
        return *static_cast<T*>(entry->Object.get());
    }

    /// Fills the template fields of every held record from the catalog; throws naming the file and field
    /// of the first name the catalog does not know.
    void ResolveTemplates(const TemplateCatalog& catalog) {
        for (Entry& entry : _entries)
            if (entry.Resolve) entry.Resolve(catalog);
    }

    /// Queues every held record to be bound under its own type, in the order they were added, when the
    /// context initialises; call it before then.
    void BindTo(Zelmo::ContextBase& context) const {
        for (const Entry& entry : _entries) entry.Bind(context);
    }

    size_t Count() const { return _entries.size(); }
    const std::filesystem::path& Folder() const { return _folder; }
    /// The file a record of this name is read from.
    std::filesystem::path FileOf(std::string_view recordName) const { return _folder / (std::string(recordName) + ".json"); }

private:
    struct Entry {
        std::type_index Type;
        std::shared_ptr<void> Object;
        std::function<void(Zelmo::ContextBase&)> Bind;
        std::function<void(const TemplateCatalog&)> Resolve;
    };

    template <class T>
    T& Keep(std::shared_ptr<T> object) {
        if (Find(typeid(T)))
            throw std::logic_error("SettingsContainer: " + Zelmo::ShortTypeName<T>() + " is already held");
        T* raw = object.get();
        Entry entry{typeid(T), std::move(object), [raw](Zelmo::ContextBase& context) { context.AddSetting(*raw); }, {}};
        if constexpr (qv::RecordType<T>) {
            const std::string source = FileOf(T::kRecordName).string();
            entry.Resolve = [raw, source](const TemplateCatalog& catalog) { catalog.Resolve(*raw, source); };
        }
        _entries.push_back(std::move(entry));
        return *raw;
    }
    const Entry* Find(const std::type_info& type) const {
        for (const Entry& entry : _entries)
            if (entry.Type == type) return &entry;
        return nullptr;
    }

    std::filesystem::path _folder;
    std::vector<Entry> _entries;
};

/// Reads every settings asset of the game that is authored as a file. Throws on the first bad one.
void ReadGameSettings(SettingsContainer& settings);

}  // namespace Game
