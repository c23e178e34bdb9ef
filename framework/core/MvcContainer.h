#pragma once
// The container every context owns: DIContainer plus bindings shared across contexts and mediator building.
//
//     a.Bind<IAudioService, AudioService>().CrossContext();
//     a.Initialize();                              // publishes IAudioService to every container
//     b.GetInstance<IAudioService>();              // found in the shared map before b's own bindings
//     a.Dispose();                                 // withdraws it again
//
// The shared map is process-wide; ResetCrossContext() empties it so that one process can start the game again.
#include "framework/core/DIContainer.h"

#include <typeindex>
#include <unordered_map>

namespace Zelmo {

class MvcContainer : public DIContainer {
public:
    ~MvcContainer() override;

    bool HasBinding(const std::type_info& type) const override;
    IBindInfo& GetBindInfo(const std::type_info& type) const override;
    using DIContainer::HasBinding;
    /// Locks and publishes the cross-context bindings; a type published twice fails.
    void Initialize() override;
    /// Withdraws this container's cross-context types from the shared map, then drops every binding.
    void Dispose() override;

    /// Builds a mediator: a parameter of exactly TView's type gets `view`, the others are resolved.
    template <class TController, class TView>
    std::shared_ptr<TController> CreateMediator(TView& view);

    static void ResetCrossContext();

private:
    static std::unordered_map<std::type_index, IBindInfo*>& CrossContextBindings();
    bool _disposed = false;
};

namespace detail {

template <class T, class TView>
struct MediatorSlot {
    DIContainer* container;
    TView* view;

    template <class U>
        requires(!std::is_same_v<std::remove_cv_t<U>, T>)
    operator U&() const {
        if constexpr (std::is_same_v<std::remove_cv_t<U>, TView>) return *view;
        else return container->GetInstance<std::remove_cv_t<U>>();
    }
};

}  // namespace detail

template <class TController, class TView>
std::shared_ptr<TController> MvcContainer::CreateMediator(TView& view) {
    constexpr size_t arity = detail::ConstructorArity<TController>();
    static_assert(arity <= detail::kMaxInjectedParameters, "no injectable public constructor");
    return [&]<size_t... I>(std::index_sequence<I...>) {
        return std::shared_ptr<TController>(
            new TController{(static_cast<void>(I), detail::MediatorSlot<TController, TView>{this, &view})...});
    }(std::make_index_sequence<arity>{});
}

}  // namespace Zelmo
