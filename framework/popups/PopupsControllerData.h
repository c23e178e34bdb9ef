#pragma once
#include "framework/core/Controller.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Zelmo {

class AbstractPopupController;

/// The popup classes registered by name, in registration order; one is bound in each context with popups.
class PopupsControllerData {
public:
    using Create = std::function<AbstractPopupController&(Controller& manager)>;

    /// Registers popup controller class T under `type`; a name registered twice keeps the first class.
    template <class T>
    void RegisterPopup(const std::string& type) {
        Register(type, [](Controller& manager) -> AbstractPopupController& { return manager.CreateController<T>(); });
    }

    const std::vector<std::pair<std::string, Create>>& RegisteredTypes() const { return _registeredTypes; }

private:
    void Register(const std::string& type, Create create);
    std::vector<std::pair<std::string, Create>> _registeredTypes;
};

}  // namespace Zelmo
