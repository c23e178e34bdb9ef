/*
 * Layers a process-wide map of shared bindings over the container's own. Initialize publishes the
 * records marked cross-context, lookups try the shared map first, and Dispose withdraws them. The
 * map holds plain pointers, so the publishing container must keep its records alive while they are
 * listed.
 */
#include "framework/core/MvcContainer.h"

#include <stdexcept>

namespace Zelmo {

std::unordered_map<std::type_index, IBindInfo*>& MvcContainer::CrossContextBindings() {
    static std::unordered_map<std::type_index, IBindInfo*> shared;
    return shared;
}

void MvcContainer::ResetCrossContext() { CrossContextBindings().clear(); }

MvcContainer::~MvcContainer() {
    // A container freed without Dispose must not leave its records in the shared map.
    if (!_disposed) Dispose();
}

bool MvcContainer::HasBinding(const std::type_info& type) const {
    return CrossContextBindings().contains(std::type_index(type)) || DIContainer::HasBinding(type);
}

IBindInfo& MvcContainer::GetBindInfo(const std::type_info& type) const {
    auto& shared = CrossContextBindings();
    // A shared record wins even when this container has its own binding for the same type.
    if (auto found = shared.find(std::type_index(type)); found != shared.end()) return *found->second;
    return DIContainer::GetBindInfo(type);
}

void MvcContainer::Initialize() {
    if (!IsInitialized()) DIContainer::Initialize();
    auto& shared = CrossContextBindings();
    for (auto& record : OwnBindings()) {
        if (!record->IsCrossContext()) continue;
        const std::type_index key(record->ServiceType());
        if (auto found = shared.find(key); found != shared.end()) {
            if (found->second == record.get()) continue;  // published by an earlier Initialize
            // Records published earlier in this loop stay in the map until this container is
            // disposed.
            throw std::logic_error("Type " + ShortTypeName(record->ServiceType()) + " already added to cross-context.");
        }
        shared.emplace(key, record.get());
    }
}

void MvcContainer::Dispose() {
    auto& shared = CrossContextBindings();
    for (auto& record : OwnBindings()) {
        if (!record->IsCrossContext()) continue;
        auto found = shared.find(std::type_index(record->ServiceType()));
        // Only our own record: removing another container's would leave it unreachable while it lives.
        if (found != shared.end() && found->second == record.get()) shared.erase(found);
    }
    _disposed = true;
    // Runs last because the loop above still reads the records that this call drops.
    DIContainer::Dispose();
}

}  // namespace Zelmo
