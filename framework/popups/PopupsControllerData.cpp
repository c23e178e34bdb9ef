/*
 * Appends name and factory pairs to a vector, so popups are later created in registration order; a
 * linear search refuses a repeated name and logs an error.
 */
#include "framework/popups/PopupsControllerData.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Zelmo {

void PopupsControllerData::Register(const std::string& type, Create create) {
    auto found = std::find_if(_registeredTypes.begin(), _registeredTypes.end(), [&](auto& e) { return e.first == type; });
    if (found != _registeredTypes.end()) {
        qv::Log::Error("Trying to register \"{}\" popup twice.", type);
        return;
    }
    _registeredTypes.emplace_back(type, std::move(create));
}

}  // namespace Zelmo
