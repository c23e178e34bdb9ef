#pragma once
// Show, hide, find and destroy scene objects without null checks at every call.
//
//     using namespace Zelmo::SceneObjectExtension;
//     Show(popup);
//     auto* label = GetChildComponent<qv::ui::Text>(panel, "Title/Label");
//     SafeDestroy(maybeGone);   // a null or already destroyed object is left alone
//
// Destruction is the engine's: the object is deactivated at once and freed at the end of the tick.
#include "engine/scene/GameObject.h"

#include <string>
#include <string_view>

namespace Zelmo::SceneObjectExtension {

inline void Show(qv::GameObject& object) { object.SetActive(true); }
inline void Hide(qv::GameObject& object) { object.SetActive(false); }
/// A new child with that name and an identity local pose (the world placement is not kept).
inline qv::GameObject& CreateChild(qv::GameObject& object, std::string name) { return object.CreateChild(std::move(name)); }
/// The child found by name or by a path of names, or null.
inline qv::GameObject* GetChild(const qv::GameObject& object, std::string_view name) { return object.Find(name); }
/// The component T on that child; null when there is no such child or it has no T.
template <class T>
T* GetChildComponent(const qv::GameObject& object, std::string_view name) {
    qv::GameObject* child = object.Find(name);
    return child ? child->GetComponent<T>() : nullptr;
}
/// Destroys every child, from the last to the first.
inline void Clear(qv::GameObject& object) {
    for (size_t i = object.ChildCount(); i-- > 0;) object.Child(i).Destroy();
}
/// Destroys the object if it still exists (null and destroyed objects are left alone).
inline void SafeDestroy(qv::GameObject* object) {
    if (object && !object->IsDestroyed()) object->Destroy();
}
inline void SafeDestroy(const qv::Handle<qv::GameObject>& object) { SafeDestroy(object.Get()); }
/// The engine frees objects only at the end of the tick; this deactivates at once and destroys, which is
/// the nearest it has to an immediate destruction.
inline void SafeDestroyImmediate(qv::GameObject* object) { SafeDestroy(object); }
inline void SafeDestroyImmediate(const qv::Handle<qv::GameObject>& object) { SafeDestroy(object.Get()); }

}  // namespace Zelmo::SceneObjectExtension

namespace Zelmo::ComponentExtensions {

/// Destroys the component's scene object if the component still exists.
inline void SafeDestroy(qv::Component* component) {
    if (component) SceneObjectExtension::SafeDestroy(&component->Owner());
}
inline void SetActive(qv::Component& component, bool value) { component.Owner().SetActive(value); }
inline void Show(qv::Component& component) { component.Owner().SetActive(true); }
inline void Hide(qv::Component& component) { component.Owner().SetActive(false); }
inline bool IsActiveSelf(const qv::Component& component) { return component.Owner().ActiveSelf(); }
inline bool IsActiveInHierarchy(const qv::Component& component) { return component.Owner().ActiveInHierarchy(); }
inline void Clear(qv::Component& component) { SceneObjectExtension::Clear(component.Owner()); }

}  // namespace Zelmo::ComponentExtensions

namespace Zelmo::EngineObjectExtensions {

/// Compares the reference itself with null: a destroyed object that is still referenced is not null.
/// Use a qv::Handle where "still alive" is the question.
template <class T>
bool IsNull(const T* object) { return object == nullptr; }
template <class T>
bool IsNotNull(const T* object) { return object != nullptr; }

}  // namespace Zelmo::EngineObjectExtensions
