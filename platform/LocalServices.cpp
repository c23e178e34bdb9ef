/*
 * Builds the providers around one shared config, log and overlay, then publishes the config's
 * fields as override keys. An override rewrites its section in place, and providers such as the
 * store and the network hold references to their sections, so they see the change without being
 * rebuilt.
 */
#include "platform/LocalServices.h"

#include "engine/core/GameEnvironment.h"

namespace qv::platform {

namespace {
/// A `service` value as JSON where it reads as such (true, 3, 0.5), else as text (success).
Json ParseValue(std::string_view text) {
    try {
        // Quotes are optional for text: success fails to parse and becomes a string in the catch.
        return Json::Parse(text);
    } catch (const std::exception&) {
        return Json(text);
    }
}
}  // namespace

// Members are built in declaration order, so _config, _log and _overlay must stay declared ahead
// of the providers that take references to them. Destruction runs backwards, so the providers go
// first.
LocalServices::LocalServices(World& world, GameEnvironment& env)
    : _overrides(env.services),
      _config(ServicesConfig::Load(env.saveFolder)),
      _log(env.saveFolder),
      _overlay(world),
      _ads(world, _overlay, _log, _config.ads),
      _audioAds(world, _overlay, _log),
      _analytics(_log),
      _attribution(_log),
      _push(world, _log, _config.push, env.seed),
      _consent(world, _overlay, _log, _config.consent),
      _remote(_log, env.services, _config.remote),
      _adverty(world, _log, _config.boards, "adverty"),
      _anzu(world, _log, _config.boards, "anzu"),
      _gadsme(world, _log, _config.boards, "gadsme"),
      _networks(_adverty, _anzu, _gadsme),
      _store(world, _overlay, _log, _config.store, env.saveFolder.empty() ? std::filesystem::path() : env.saveFolder / "store.json"),
      _review(world, _overlay, _log, _config.review),
      _network(_config.network),
      _haptics(world, _log, _config.haptics),
      _browser(_log),
      _device(_config.device) {
    RegisterSection("ads", _config.ads);
    RegisterSection("store", _config.store);
    RegisterSection("network", _config.network);
    RegisterSection("haptics", _config.haptics);
    RegisterSection("boards", _config.boards);
    RegisterSection("push", _config.push);
    RegisterSection("consent", _config.consent);
    RegisterSection("review", _config.review);
    RegisterSection("device", _config.device);
}

LocalServices::~LocalServices() {
    // The handlers refer to this and to sections of _config, so they are removed while those
    // members still exist.
    for (const auto& key : _keys) _overrides.Unregister(key);
}

template <class Section>
void LocalServices::RegisterSection(const char* name, Section& section) {
    const std::string prefix = name;
    auto each = [&](std::string_view field, const auto& value) {
        std::string key = prefix + "." + std::string(field);
        const Json current = ToJson(value);
        // The hint is the JSON type of the current value, or the list of names when the field is
        // an enum.
        std::string accepts = std::string(Json::TypeName(current.GetType()));
        if constexpr (NamedEnum<std::remove_cvref_t<decltype(value)>>)
            accepts = JoinEnumNames(EnumNames(std::remove_cvref_t<decltype(value)>{}));
        _overrides.Register(key, accepts, [this, &section, key, field = std::string(field)](std::string_view text) {
            // The whole section is read again, so a changed field passes the same checks as in the file.
            Json json = ToJson(section);
            // For "network.reachable" given false, the section becomes JSON, its "reachable" entry
            // turns into a boolean, and the result is read back into the same object.
            json[field] = ParseValue(text);
            section = FromJson<Section>(json, "service " + key);
            _log.Write("services", "Override", Json(Json::ObjectType{{"key", Json(key)}, {"value", Json(text)}}));
        });
        // The handler captured its own copy of key, so the original can move into the list the
        // destructor walks.
        _keys.push_back(std::move(key));
    };
    section.Fields(each);
}

}  // namespace qv::platform
