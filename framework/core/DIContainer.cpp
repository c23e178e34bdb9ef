/*
 * Keeps binding records in registration order and indexes them by service type. Register fills
 * both until Initialize locks the container; GetInstance then finds a record, claims it if it is
 * unique and lets it supply the object. ReleaseInstance gives such a claim back.
 */
#include "framework/core/DIContainer.h"

#include <algorithm>

namespace Zelmo {

bool detail::IsContainerLocked(const DIContainer& container) { return container._isInitialized; }

DIBinder DIContainer::Register(std::unique_ptr<IBindInfo> record) {
    if (_isInitialized) throw ZelmoException(*this, "DIContainer is locked, you can't add new bindings.");
    const std::type_index key(record->ServiceType());
    if (_bindings.contains(key))
        throw ZelmoException(*this, fmt::format("Service with type {} is already binded.", FullTypeName(record->ServiceType())));
    // The map and the returned binder hold this raw pointer, which stays valid after the move
    // because _order owns the record on the heap.
    IBindInfo* raw = record.get();
    _bindings.emplace(key, raw);
    _order.push_back(std::move(record));
    return DIBinder(*raw);
}

void DIContainer::BindUntypedInstance(const UntypedInstance& object) {
    Register(std::make_unique<BindInfoUntyped>(*this, *object.Type, *object.Type, object.Object, object.AsController,
                                               object.Raise, object.DirectBase));
}

IBindInfo* DIContainer::FindOwn(const std::type_info& type) const {
    auto found = _bindings.find(std::type_index(type));
    return found == _bindings.end() ? nullptr : found->second;
}

bool DIContainer::HasBinding(const std::type_info& type) const { return FindOwn(type) != nullptr; }

IBindInfo& DIContainer::GetBindInfo(const std::type_info& type) const {
    if (IBindInfo* record = FindOwn(type)) return *record;
    throw ZelmoException(*this, fmt::format("No bindings for {}", FullTypeName(type)));
}

// A unique binding serves one holder at a time: the first request claims the record, a second
// throws until ReleaseInstance erases the claim. Other bindings pass unrecorded.
void DIContainer::CheckUnique(IBindInfo& record) {
    if (!record.IsUnique()) return;
    if (_lockedBindings.contains(&record))
        throw ZelmoException(*this, fmt::format("Service type {} is locked.", FullTypeName(record.ServiceType())));
    _lockedBindings.insert(&record);
}

ResolvedInstance DIContainer::GetInstance(const std::type_info& type) {
    IBindInfo& record = GetBindInfo(type);
    CheckUnique(record);
    return record.GetInstance();
}

ResolvedInstance DIContainer::GetInstance(const std::type_info& type, const Arguments& parameters) {
    IBindInfo& record = GetBindInfo(type);
    CheckUnique(record);
    return record.GetInstance(parameters);
}

void DIContainer::ReleaseInstance(const std::type_info& runtimeType) {
    // Returning early makes releasing a type without its own binding a no-op, where GetBindInfo
    // would throw.
    if (!FindOwn(runtimeType)) return;
    IBindInfo& record = GetBindInfo(runtimeType);
    if (record.IsUnique()) _lockedBindings.erase(&record);
}

void DIContainer::Initialize() { _isInitialized = true; }

void DIContainer::Dispose() {
    // The claims and the index hold raw pointers to records, so they are emptied before the
    // records are freed.
    _lockedBindings.clear();
    _bindings.clear();
    _transients.clear();
    // Records go last: objects they built may still refer to each other while they are freed.
    auto records = std::move(_order);
    _order.clear();
    // By now the members are empty, so a destructor that reaches back into the container finds no
    // half-freed record.
    records.clear();
}

}  // namespace Zelmo
