/*
 * Keeps the pose, the place in the tree and the activity of scene nodes. Pose setters store local
 * values and mark the subtree dirty; world getters rebuild a cached matrix and rotation on demand,
 * parents first. A move in the tree hands the owning pointer from one sibling list to another,
 * then refreshes pose and activity. Activity flows from parent to child, and each component is
 * brought in line through its wake, enable and disable hooks. The world's version counters rise
 * along the way to show that something moved or that the structure changed.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/log.h"
#include "engine/scene/hook_guard.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/world.h"

namespace mortwake {

namespace {
/// A rotation as given, made unit length; a zero (or not-a-number) quaternion, as data and maths may leave, is none.
Quat Usable(const Quat& rotation) {
    // Comparisons with not-a-number are false, so this one test catches both bad cases.
    return glm::dot(rotation, rotation) > 0 ? glm::normalize(rotation) : Quat(1, 0, 0, 0);
}
}  // namespace

SceneObject::SceneObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        log::Warning("{}: layer {} refused, layers are 0..{}", Path(), layer, kLayerCount - 1);
        return;
    }
    // Casts pick bodies by layer, so a layer change is a move to them.
    if (layer != layer_) ++world_->movedVersion_;
    layer_ = layer;
}

std::string SceneObject::Path() const {
    std::string path = name_;
    for (const SceneObject* object = parent_; object; object = object->parent_) path = object->name_ + "/" + path;
    return path;
}

// Transform

void SceneObject::SetLocalPosition(const Vec3& position) {
    localPosition_ = position;
    MarkMoved();
}

void SceneObject::SetLocalRotation(const Quat& rotation) {
    localRotation_ = Usable(rotation);
    MarkMoved();
}

void SceneObject::SetLocalScale(const Vec3& scale) {
    localScale_ = scale;
    MarkMoved();
}

Vec3 SceneObject::LocalEulerAngles() const {
    // Worked out from the quaternion, not stored: 370 degrees set about one axis reads back as
    // about 10.
    return math::ToEuler(localRotation_);
}

void SceneObject::SetLocalEulerAngles(const Vec3& degrees) {
    SetLocalRotation(math::FromEuler(degrees));
}

void SceneObject::SetLocalPose(const Vec3& position, const Quat& rotation) {
    localPosition_ = position;
    localRotation_ = Usable(rotation);
    MarkMoved();
}

Vec3 SceneObject::Position() const {
    return Vec3(LocalToWorld()[3]);
}

void SceneObject::SetPosition(const Vec3& position) {
    // Under an unturned, unscaled parent at (10, 0, 0), the world position (12, 0, 0) is stored as
    // (2, 0, 0).
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quat SceneObject::Rotation() const {
    UpdateWorld();
    return rotation_;
}

void SceneObject::SetRotation(const Quat& rotation) {
    // World rotation is parent times local, so local is the parent's inverse times world. Usable
    // has to come before the product: a zero quaternion would stay zero through it and end as no
    // local rotation, which leaves the parent's rotation instead of none in the world.
    SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * Usable(rotation) : rotation);
}

void SceneObject::SetPose(const Vec3& position, const Quat& rotation) {
    if (!parent_) return SetLocalPose(position, rotation);
    SetLocalPose(parent_->InverseTransformPoint(position), glm::inverse(parent_->Rotation()) * Usable(rotation));
}

Vec3 SceneObject::EulerAngles() const {
    return math::ToEuler(Rotation());
}

void SceneObject::SetEulerAngles(const Vec3& degrees) {
    SetRotation(math::FromEuler(degrees));
}

Vec3 SceneObject::LossyScale() const {
    // Multiplies axis by axis up the chain and ignores rotations: 3 under a parent of 2 gives 6.
    return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}

const Mat4& SceneObject::LocalToWorld() const {
    UpdateWorld();
    // The reference is to the cache, which the first read after a move overwrites; copy it to keep
    // an old pose.
    return localToWorld_;
}

Mat4 SceneObject::WorldToLocal() const {
    // Inverted anew on each call, so keep the result when converting many points. It needs a scale
    // other than zero on every axis up the chain.
    return glm::inverse(LocalToWorld());
}

Vec3 SceneObject::TransformPoint(const Vec3& local) const {
    // The w of 1 lets the translation apply. Directions use the rotation alone and so keep their
    // length.
    return Vec3(LocalToWorld() * Vec4(local, 1));
}

Vec3 SceneObject::InverseTransformPoint(const Vec3& world) const {
    return Vec3(WorldToLocal() * Vec4(world, 1));
}

Vec3 SceneObject::TransformDirection(const Vec3& local) const {
    return Rotation() * local;
}

Vec3 SceneObject::InverseTransformDirection(const Vec3& world) const {
    return glm::inverse(Rotation()) * world;
}

Vec3 SceneObject::Forward() const {
    return Rotation() * math::kForward;
}

Vec3 SceneObject::Right() const {
    return Rotation() * math::kRight;
}

Vec3 SceneObject::Up() const {
    return Rotation() * math::kUp;
}

uint64_t SceneObject::TransformVersion() const {
    // Reading the version cleans the cached pose, so the next move is sure to change it (see MarkMoved).
    UpdateWorld();
    return version_;
}

// Marks this object and its descendants, stopping at branches already dirty. That shortcut rests
// on UpdateWorld cleaning the parent before the object. Ten moves with no read between them walk
// the subtree once and raise version_ by 1; with a read before each move they raise it by 10.
void SceneObject::MarkMoved() {
    // A dirty object has dirty descendants, and nobody has read its version since it became dirty.
    if (dirty_) return;
    dirty_ = true;
    ++version_;
    ++world_->movedVersion_;
    for (const auto& child : children_) child->MarkMoved();
}

void SceneObject::UpdateWorld() const {
    if (!dirty_) return;
    // Applies scale first, then rotation, then translation: with scale 2 and position (5, 0, 0),
    // the local point (1, 0, 0) lands at (7, 0, 0).
    Mat4 local =
        glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_) * glm::scale(Mat4(1), localScale_);
    if (parent_) {
        parent_->UpdateWorld();
        localToWorld_ = parent_->localToWorld_ * local;
        // Kept beside the matrix because uneven scales in the chain would distort a rotation read
        // back from it.
        rotation_ = parent_->rotation_ * localRotation_;
    } else {
        localToWorld_ = local;
        rotation_ = localRotation_;
    }
    dirty_ = false;
}

// Hierarchy

SceneObject* SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        log::Warning("{}: no child {} (it has {})", Path(), index, ChildCount());
        return nullptr;
    }
    return children_[index].get();
}

// The list that owns this object. It follows parent_, so SetParent must call Detach before it
// changes parent_ and add to the new list after.
std::vector<std::unique_ptr<SceneObject>>& SceneObject::SiblingList() {
    return parent_ ? parent_->children_ : world_->roots_;
}

int SceneObject::SiblingIndex() const {
    auto& siblings = const_cast<SceneObject*>(this)->SiblingList();
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = SiblingList();
    int from = SiblingIndex();
    if (from < 0) return;
    // Out-of-range indexes go to the nearest end. The rotations below keep the order of the
    // others: in A B C D, moving A to 2 gives B C A D, and moving D to 1 gives A D B C.
    int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from < to) {
        std::rotate(siblings.begin() + from, siblings.begin() + from + 1, siblings.begin() + to + 1);
    } else if (to < from) {
        std::rotate(siblings.begin() + to, siblings.begin() + from, siblings.begin() + from + 1);
    }
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(SiblingList().size()) - 1);
}

// An object counts as a child of itself, which SetParent relies on to refuse a move under itself.
bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* object = this; object; object = object->parent_) {
        if (object == &ancestor) return true;
    }
    return false;
}

SceneObject& SceneObject::Root() {
    SceneObject* object = this;
    while (object->parent_) object = object->parent_;
    return *object;
}

SceneObject& SceneObject::AddChild(std::string name) {
    return world_->CreateObject(std::move(name), this);
}

// Ownership goes to `out`; without it, erasing the list entry destroys the object.
void SceneObject::Detach(std::unique_ptr<SceneObject>* out) {
    auto& siblings = SiblingList();
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& s) { return s.get() == this; });
    if (it == siblings.end()) return;
    if (out) *out = std::move(*it);
    siblings.erase(it);
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    if (parent == parent_) return;
    // Such a move would close a loop of parents, and the walks up the tree would not end.
    if (parent && parent->IsChildOf(*this)) {
        log::Warning("{}: cannot move under {}, which is inside it", Path(), parent->Path());
        return;
    }
    if (parent && (&parent->GetWorld() != world_ || parent->ending_ || !parent->IsAlive())) {
        log::Warning("{}: cannot move under {}, which is ending or in another world", Path(), parent->Path());
        return;
    }
    // Read while parent_ is still the old one, since all three depend on the parent chain.
    Vec3 position = Position();
    Quat rotation = Rotation();
    Vec3 scale = LossyScale();

    // Keeps the object alive while it is in neither list.
    std::unique_ptr<SceneObject> self;
    Detach(&self);
    parent_ = parent;
    SiblingList().push_back(std::move(self));

    if (keepWorldPose) {
        if (parent_) {
            localPosition_ = parent_->InverseTransformPoint(position);
            localRotation_ = glm::normalize(glm::inverse(parent_->Rotation()) * rotation);
            Vec3 parentScale = parent_->LossyScale();
            // A world scale of 6 becomes 3 under a parent scale of 2, and -3 under -2. The floor
            // avoids a division by zero, and a parent scale of 0 gives 0 because its sign is 0.
            localScale_ = scale / glm::max(glm::abs(parentScale), Vec3(math::kEpsilon)) * glm::sign(parentScale);
        } else {
            localPosition_ = position;
            localRotation_ = rotation;
            localScale_ = scale;
        }
    }
    // Counted and marked before RefreshActive, whose hooks may already ask for the new structure
    // and pose.
    ++world_->structureVersion_;
    MarkMoved();
    RefreshActive();
}

// Takes one name off the front per step. An empty path gives this object. Only the first living
// child of a name is followed: if two are called "a" and only the second has a "b", "a/b" finds
// nothing.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* object = this;
    while (!path.empty() && object) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const SceneObject* next = nullptr;
        for (const auto& child : object->children_) {
            if (child->IsAlive() && child->name_ == name) {
                next = child.get();
                break;
            }
        }
        object = next;
    }
    return const_cast<SceneObject*>(object);
}

SceneObject* SceneObject::FindDeep(std::string_view name) const {
    for (const auto& child : children_) {
        if (!child->IsAlive()) continue;
        if (child->name_ == name) return child.get();
        // The whole subtree of one child is searched before the next child, so a deep match under
        // the first wins over a direct second child.
        if (SceneObject* found = child->FindDeep(name)) return found;
    }
    return nullptr;
}

// Activity

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive();
}

void SceneObject::RefreshActive() {
    bool target = activeSelf_ && !ending_ && (!parent_ || parent_->activeInHierarchy_);
    // No change here means none below, so the walk ends without touching the subtree.
    if (target == activeInHierarchy_) return;
    activeInHierarchy_ = target;
    // Hooks may add, remove, move or switch anything: walk copies, and stop once this object has changed again.
    std::vector<Component*> components;
    components.reserve(components_.size());
    for (const auto& component : components_) components.push_back(component.get());
    for (Component* component : components) {
        // If a hook switched this object back, the nested call has already settled everything for
        // the new state, and going on would only repeat work.
        if (activeInHierarchy_ != target) return;
        EnsureComponentState(*component);
    }
    std::vector<SceneObject*> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.push_back(child.get());
    for (SceneObject* child : children) {
        if (activeInHierarchy_ != target) return;
        // A child that a hook moved elsewhere was refreshed by SetParent under its new parent.
        if (child->IsAlive() && child->parent_ == this) child->RefreshActive();
    }
}

// Brings one component in line with its object: OnWake once, at the first activity, then OnEnable
// and OnDisable in turn. The flags are set before each hook, so a hook that leads back here does
// not run the same hook again.
void SceneObject::EnsureComponentState(Component& component) {
    if (!component.IsAlive() || component.owner_ != this) return;
    // Routines depend on the object's activity alone; switching off just the component does not
    // stop them here.
    if (!activeInHierarchy_ && component.routineCount_ > 0) world_->Routines().StopAll(component);
    if (component.ending_) return;
    if (activeInHierarchy_ && !component.woken_) {
        component.woken_ = true;
        detail::GuardHook(component, "OnWake", [&] { component.OnWake(); });
    }
    // Worked out after OnWake, which may have disabled, moved or ended the component.
    bool shouldLive = activeInHierarchy_ && component.enabled_ && !component.ending_ && component.owner_ == this;
    if (shouldLive && !component.live_) {
        component.live_ = true;
        world_->Enabled(component);
        detail::GuardHook(component, "OnEnable", [&] { component.OnEnable(); });
    } else if (!shouldLive && component.live_) {
        component.live_ = false;
        world_->Disabled(component);
        detail::GuardHook(component, "OnDisable", [&] { component.OnDisable(); });
    }
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *component;
    added.owner_ = this;
    // Listed before its hooks run, so GetComponent finds it from within its own OnWake.
    components_.push_back(std::move(component));
    ++world_->structureVersion_;
    if (ending_) {
        log::Warning("{}: component added while the object ends", Path());
        // Marked as ending, it gets no wake or enable hook, yet the object owns it and the
        // returned reference is valid.
        added.ending_ = true;
        return added;
    }
    EnsureComponentState(added);
    return added;
}

}  // namespace mortwake
