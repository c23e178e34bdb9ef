/*
 * Keeps a tree of objects in which the parent's child list, or the scene's root list, owns each
 * node. SetActive and SetParent both end in PropagateActivation, which walks down the tree and
 * switches components on or off, running their hooks inside the call. Pose setters write local
 * values and mark the whole subtree dirty; LocalToWorld rebuilds matrices when next read. Destroy
 * and RemoveComponent deactivate at once but leave the freeing to the world's queue.
 */
#include "engine/scene/GameObject.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>

namespace qv {

GameObject::GameObject(Scene& scene, std::string name) : _scene(&scene), _name(std::move(name)) {}

GameObject::~GameObject() {
    GetWorld().Routines().StopOwnedBy(this);
    // Children first, so that a parent's components outlive what they may reference below them.
    while (!_children.empty()) _children.pop_back();
    // The list is cleared only after this loop, so each OnDisable and OnDestroy still finds its
    // sibling components allocated.
    for (auto& c : _components) {
        c->Deactivate();
        try {
            c->OnDestroy();
        } catch (const std::exception& e) {
            Log::Error("OnDestroy of a component on '{}' threw: {}", _name, e.what());
        }
    }
    _components.clear();
}

World& GameObject::GetWorld() const { return _scene->GetWorld(); }

GameObject& GameObject::Child(size_t index) const {
    if (index >= _children.size()) throw std::out_of_range("child index " + std::to_string(index) + " of " + _name);
    return *_children[index];
}

int GameObject::SiblingIndex() const {
    auto find = [this](const auto& list) {
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].get() == this) return static_cast<int>(i);
        return -1;
    };
    return _parent ? find(_parent->_children) : find(_scene->_roots);
}

// The index is the final place, because the object is taken out before it is inserted: in A B C D,
// moving A to 2 leaves B C D, then gives B C A D. Out-of-range values are clamped, so 9 means last
// here.
void GameObject::SetSiblingIndex(int index) {
    auto& list = _parent ? _parent->_children : _scene->_roots;
    int from = SiblingIndex();
    if (from < 0) return;
    int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    auto owned = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(owned));
}

// Takes one name per round: "Panel/Button" finds Panel, then searches its children for Button. The
// first child of a matching name wins and there is no backtracking into a second one of that name.
// An empty path returns this object.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* node = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& child : node->_children)
            if (child->_name == head) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(node);
}

GameObject& GameObject::CreateChild(std::string name) { return _scene->CreateObject(std::move(name), this); }

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
    for (const GameObject* o = _parent; o; o = o->_parent)
        if (o == &ancestor) return true;
    return false;
}

// Moves ownership only; SetParent brings pose and activation up to date afterwards. The local
// pointer keeps the object alive while neither list holds it.
void GameObject::Reparent(GameObject* parent) {
    std::unique_ptr<GameObject> self;
    if (_parent) {
        auto& list = _parent->_children;
        auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
        self = std::move(*it);
        list.erase(it);
    } else {
        self = _scene->TakeRoot(*this);
    }
    if (parent) {
        if (parent->_scene != _scene) _scene = parent->_scene;
        _parent = parent;
        parent->_children.push_back(std::move(self));
    } else {
        _parent = nullptr;
        _scene->AddRoot(std::move(self));
    }
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPose) {
    if (parent == _parent) return;
    // A cycle would make the object own itself and the walks up the parents endless, so this
    // throws before anything has changed.
    if (parent == this || (parent && parent->IsDescendantOf(*this)))
        throw std::invalid_argument("cannot parent '" + _name + "' under itself or its descendant");
    // Read before Reparent, since these getters go through the current parent.
    Vec3 position = Position();
    Quat rotation = Rotation();
    Vec3 scale = LossyScale();
    Reparent(parent);
    if (keepWorldPose) {
        Vec3 parentScale = parent ? parent->LossyScale() : Vec3(1);
        // Under a parent scaled 3, a world scale of 6 becomes a local 2. A zero parent axis gives
        // 0 instead of infinity or NaN.
        auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
        _localScale = {safeDiv(scale.x, parentScale.x), safeDiv(scale.y, parentScale.y), safeDiv(scale.z, parentScale.z)};
        SetPosition(position);
        SetRotation(rotation);
    }
    // Even with unchanged local values, the cached matrices below here were built from the old
    // parent.
    MarkPoseDirty();
    bool parentActive = _parent ? _parent->_activeInHierarchy : _scene->IsActivated();
    PropagateActivation(parentActive);
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    if (active && _destroyed) return;
    _activeSelf = active;
    // A root takes its scene's state in place of a parent's. Under an inactive parent, only the
    // object's own flag changes and no hook runs.
    bool parentActive = _parent ? _parent->_activeInHierarchy : _scene->IsActivated();
    PropagateActivation(parentActive);
}

void GameObject::PropagateActivation(bool parentActive) {
    bool now = parentActive && _activeSelf && !_destroyed;
    // An unchanged state ends the walk, which relies on descendants already agreeing with this
    // object.
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    if (!now) GetWorld().Routines().StopOwnedBy(this);
    // Snapshot: hooks may add or remove components and children.
    std::vector<Handle<Component>> components;
    components.reserve(_components.size());
    for (auto& c : _components) components.emplace_back(c.get());
    for (auto& h : components) {
        Component* c = h.Get();
        // A handle reads empty if a hook freed its component. If a hook switched this object back,
        // the nested call has already handled the components, so the rest of this pass is skipped.
        if (!c || _activeInHierarchy != now) continue;
        if (now) c->Activate();
        else c->Deactivate();
    }
    std::vector<Handle<GameObject>> children;
    children.reserve(_children.size());
    for (auto& child : _children) children.emplace_back(child.get());
    for (auto& h : children) {
        GameObject* child = h.Get();
        // Passes the current state, not the one computed at the top, as a hook may have changed
        // it. Children that a hook moved elsewhere are left to their new parent.
        if (child && child->_parent == this) child->PropagateActivation(_activeInHierarchy);
    }
}

void GameObject::Destroy() {
    if (_destroyed) return;
    SetActive(false);
    // From here on SetActive(true) is refused, and PropagateActivation keeps the object inactive
    // even if its parent is activated.
    _destroyed = true;
    GetWorld().QueueDestroy(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->_owner = this;
    Component& c = *component;
    // Owner, class index and list entry are all set before Activate, because OnCreate and OnEnable
    // run inside it and may already search by type.
    c._classIndex = detail::ComponentClassIndex(typeid(c));
    _components.push_back(std::move(component));
    if (_activeInHierarchy) c.Activate();
}

void GameObject::RemoveComponent(Component& component) {
    component.Deactivate();
    // Written directly because Deactivate has just run OnDisable; the cleared flag keeps a later
    // activation from making the component live again.
    component._enabled = false;
    GetWorld().QueueDestroy(component);
}

RoutineHandle GameObject::StartRoutine(Routine routine) {
    if (!_activeInHierarchy) return {};
    return GetWorld().Routines().Start(std::move(routine), this, _name);
}

void GameObject::StopAllRoutines() { GetWorld().Routines().StopOwnedBy(this); }

// --- pose ---

void GameObject::MarkPoseDirty() {
    _worldDirty = true;
    // Counts every write, even when the matrix is already dirty, so a view comparing versions
    // misses no change. For the same reason the walk never stops early at a dirty child.
    ++_poseVersion;
    for (auto& child : _children) child->MarkPoseDirty();
}

void GameObject::SetLocalPosition(Vec3 p) {
    _localPosition = p;
    MarkPoseDirty();
}
void GameObject::SetLocalRotation(Quat q) {
    float len = glm::length(q);
    // Stored rotations are kept at unit length: (2, 0, 0, 0) becomes (1, 0, 0, 0), and a near-zero
    // quaternion becomes identity.
    _localRotation = len > 1e-12f ? q / len : IdentityQuat();
    MarkPoseDirty();
}
void GameObject::SetLocalScale(Vec3 s) {
    _localScale = s;
    MarkPoseDirty();
}

const Mat4& GameObject::LocalToWorld() const {
    if (_worldDirty) {
        Mat4 local = ComposeTrs(_localPosition, _localRotation, _localScale);
        // Recurses up only as far as ancestors are dirty. With no rotation or scale, a parent at x
        // = 5 and a local x = 2 give 7.
        _world = _parent ? _parent->LocalToWorld() * local : local;
        _worldDirty = false;
    }
    return _world;
}

Mat4 GameObject::WorldToLocal() const {
    // A zero scale makes the matrix singular: fall back to ignoring scale rather than producing NaN.
    const Mat4& m = LocalToWorld();
    float det = glm::determinant(m);
    if (std::fabs(det) > 1e-20f) return glm::inverse(m);
    return glm::inverse(ComposeTrs(Position(), Rotation(), Vec3(1)));
}

uint64_t GameObject::PoseVersion() const { return _poseVersion; }

Vec3 GameObject::Position() const { return Vec3(LocalToWorld()[3]); }

// Multiplied up the chain instead of read from the matrix, where scale is mixed into the axes.
Quat GameObject::Rotation() const { return _parent ? _parent->Rotation() * _localRotation : _localRotation; }

Vec3 GameObject::LossyScale() const { return _parent ? _parent->LossyScale() * _localScale : _localScale; }

void GameObject::SetPosition(Vec3 p) {
    if (_parent) {
        _localPosition = Vec3(_parent->WorldToLocal() * Vec4(p, 1));
    } else {
        _localPosition = p;
    }
    MarkPoseDirty();
}

void GameObject::SetRotation(Quat q) {
    // Solves parent * local = q for local: under a parent turned 90 degrees about Y, a world turn
    // of 120 about Y is stored as 30.
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * q : q);
}

void GameObject::LookAt(Vec3 target, Vec3 up) { SetRotation(LookRotation(target - Position(), up)); }

}  // namespace qv
