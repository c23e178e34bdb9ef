#pragma once
#include <any>
#include <string>

namespace Zelmo {

/// Opens popups by name; the rest of the game never holds a popup controller.
class IPopupsManager {
public:
    virtual ~IPopupsManager() = default;
    /// Closes every queued popup at once, without Hide or Hidden events, and empties the queue.
    virtual void Clear() = 0;
    /// Requests a popup behind those already queued. A name already queued or open is refused with a warning.
    virtual void ShowPopup(const std::string& type, std::any data = {}) = 0;
    /// Requests a popup at the front: it shows at once over the one that is open.
    virtual void ShowPopupAdditive(const std::string& type, std::any data = {}) = 0;
    /// Whether no popup is queued or open.
    virtual bool IsEmpty() const = 0;
};

}  // namespace Zelmo
