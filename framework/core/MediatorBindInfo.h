#pragma once
#include <functional>
#include <memory>
#include <typeinfo>

namespace Zelmo {

class Controller;
class MvcContainer;

/// A mediator to build at initialisation: a controller made for one view found under the context.
struct MediatorBindInfo {
    const std::type_info* ControllerType = nullptr;
    const std::type_info* ViewType = nullptr;
    void* View = nullptr;
    /// Builds the controller through the container, passing View to the parameter of the view's type.
    std::function<std::shared_ptr<Controller>(MvcContainer&)> Create;
};

}  // namespace Zelmo
