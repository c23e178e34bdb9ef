#pragma once
// The builders of the game's templates by name, which fill the template fields of settings read from files.
//
//     Game::TemplateCatalog catalog;
//     catalog.Add<GemView>("Gem", &BuildGemTemplate);     // GemView& BuildGemTemplate(qv::Scene&, qv::GameObject*)
//     settings.ResolveTemplates(catalog);                 // every "GemTemplate": "Gem" now builds
//
// Resolving walks a record's fields (nested records and lists included) and fills each Zelmo::Template<T>
// from the builder of its name. A name with no builder, or a builder of another view type, throws
// qv::RecordError naming the file and the field; an empty name is a template the settings leave unused.
//
// Lifetime: resolved templates copy the builders, so the catalog may go once resolving is done.
#include "engine/serialization/Record.h"
#include "framework/core/Template.h"
#include "framework/core/TypeName.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace Game {

class TemplateCatalog {
public:
    template <class T>
    using Builder = std::function<T&(qv::Scene& scene, qv::GameObject* parent)>;

    /// Registers a builder; a second builder of one name throws.
    template <class T>
    void Add(const std::string& name, Builder<T> build) {
        if (name.empty()) throw std::invalid_argument("TemplateCatalog: a template needs a name");
        auto [it, added] = _builders.try_emplace(name, Entry{typeid(Zelmo::Template<T>), ViewName<T>(), nullptr});
        if (!added) throw std::logic_error("TemplateCatalog: template '" + name + "' is already registered");
        it->second.Build = std::make_shared<Builder<T>>(std::move(build));
    }

    bool Has(const std::string& name) const { return _builders.contains(name); }

    /// The template of that name and view type; throws std::invalid_argument saying what is wrong.
    template <class T>
    Zelmo::Template<T> Get(const std::string& name) const {
        auto it = _builders.find(name);
        if (it == _builders.end()) throw std::invalid_argument("no template named '" + name + "' is registered");
        if (it->second.Type != typeid(Zelmo::Template<T>))
            throw std::invalid_argument("template '" + name + "' builds a " + it->second.TypeName + ", not a " + ViewName<T>());
        return {name, *static_cast<const Builder<T>*>(it->second.Build.get())};
    }

    /// Fills every template field under `record`; `source` (a file name) starts each error.
    template <class R>
    void Resolve(R& record, std::string_view source) const {
        std::string path;
        Visit(record, path, source);
    }

private:
    struct Entry {
        std::type_index Type;
        std::string TypeName;
        std::shared_ptr<void> Build;
    };

    // The view type may be only declared here, so its name comes through the complete template type.
    template <class T>
    static std::string ViewName() {
        std::string name = Zelmo::ShortTypeName<Zelmo::Template<T>>();
        const size_t open = name.find('<');
        if (open != std::string::npos) name = name.substr(open + 1, name.size() - open - 2);
        const size_t scope = name.rfind("::");
        return scope == std::string::npos ? name : name.substr(scope + 2);
    }

    template <class T>
    struct IsTemplate : std::false_type {};
    template <class T>
    struct IsTemplate<Zelmo::Template<T>> : std::true_type {
        using View = T;
    };
    template <class T>
    struct IsList : std::false_type {};
    template <class T, class A>
    struct IsList<std::vector<T, A>> : std::true_type {};

    template <class F>
    void Visit(F& field, std::string& path, std::string_view source) const {
        if constexpr (IsTemplate<F>::value) {
            if (field.Name.empty()) return;
            try {
                field = Get<typename IsTemplate<F>::View>(field.Name);
            } catch (const std::invalid_argument& e) {
                throw qv::RecordError(std::string(source) + ": " + path + ": " + e.what());
            }
        } else if constexpr (IsList<F>::value) {
            for (size_t i = 0; i < field.size(); ++i) {
                const size_t length = path.size();
                path += "[" + std::to_string(i) + "]";
                Visit(field[i], path, source);
                path.resize(length);
            }
        } else if constexpr (qv::RecordType<F>) {
            auto visitField = [&](std::string_view name, auto& member) {
                const size_t length = path.size();
                if (!path.empty()) path += ".";
                path += name;
                Visit(member, path, source);
                path.resize(length);
            };
            field.Fields(visitField);
        }
    }

    std::map<std::string, Entry, std::less<>> _builders;
};

}  // namespace Game
