#pragma once
// The nodes of the scene tree.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace mortwake {

class Component;
class World;

/// A node of the scene: a name, a tag, a layer, a transform relative to its parent, ordered children and
/// components. It owns its children and components; everything else refers to it with a Ref.
class SceneObject : public Object {
public:
    static constexpr int kLayerCount = 32;

    ~SceneObject() override;

    World& GetWorld() const { return *world_; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    /// 0..31; cameras and physics select by it.
    int Layer() const { return layer_; }
    void SetLayer(int layer);
    /// Names from the root down, joined with '/'.
    std::string Path() const;

    // Transform. Local values are relative to the parent; the others are in the world.
    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const Vec3& position);
    Quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quat& rotation);
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(const Vec3& scale);
    /// Degrees, each in [0, 360).
    Vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const Vec3& degrees);
    void SetLocalPose(const Vec3& position, const Quat& rotation);

    Vec3 Position() const;
    void SetPosition(const Vec3& position);
    Quat Rotation() const;
    void SetRotation(const Quat& rotation);
    void SetPose(const Vec3& position, const Quat& rotation);
    Vec3 EulerAngles() const;
    void SetEulerAngles(const Vec3& degrees);
    /// The world scale as far as a scale can describe it (exact without rotated, unevenly scaled parents).
    Vec3 LossyScale() const;

    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const;  ///< Rotation only.
    Vec3 InverseTransformDirection(const Vec3& world) const;
    Vec3 Forward() const;
    Vec3 Right() const;
    Vec3 Up() const;
    /// Changes whenever the world pose may have changed since it was last read.
    uint64_t TransformVersion() const;

    // Hierarchy. Sibling order is drawing and layout order.
    SceneObject* Parent() const { return parent_; }
    /// Moves this object under `parent` (nullptr: to the roots), last among its new siblings; nothing when it is
    /// there already. With keepWorldPose
    /// the local pose is recomputed so the world pose stays; otherwise the local pose stays.
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// nullptr, with a log line, when out of range.
    SceneObject* Child(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const SceneObject& ancestor) const;
    SceneObject& Root();
    /// Makes a new child, last among the children.
    SceneObject& AddChild(std::string name);
    /// A descendant by "a/b/c", through inactive children too; nullptr when there is none.
    SceneObject* Find(std::string_view path) const;
    /// The first descendant of this name, depth first; nullptr when there is none.
    SceneObject* FindDeep(std::string_view name) const;

    // Activity.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    /// Wakes and enables, or disables, the components of every descendant this makes change, before it returns.
    void SetActive(bool active);

    // Components, in the order they were added.
    template <typename T>
    T& AddComponent();
    /// Takes ownership; wakes and enables it at once when this object is active in the hierarchy.
    Component& AddComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    /// The first component that is a T (a class or an interface), also one still waking; nullptr when none is.
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    /// This object first, then its descendants depth first; inactive ones only with includeInactive.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// This object first, then its ancestors.
    template <typename T>
    T* GetComponentInParent() const;

    bool IsEnding() const { return ending_; }

private:
    friend class World;
    friend class Component;
    SceneObject(World& world, std::string name);

    void MarkMoved();
    void UpdateWorld() const;
    void RefreshActive();
    void EnsureComponentState(Component& component);
    void Detach(std::unique_ptr<SceneObject>* out);
    std::vector<std::unique_ptr<SceneObject>>& SiblingList();
    template <typename T, typename Visit>
    bool VisitComponents(Visit&& visit, bool includeInactive) const;

    World* world_;
    std::string name_;
    std::string tag_;
    int layer_ = 0;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool ending_ = false;
    bool destroyQueued_ = false;
    bool keptAcrossLoads_ = false;

    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    mutable Mat4 localToWorld_{1};
    mutable Quat rotation_{1, 0, 0, 0};
    mutable bool dirty_ = true;
    mutable uint64_t version_ = 1;
};

}  // namespace mortwake

// The templates below need the complete Component.
#include "engine/scene/component.h"

namespace mortwake {

template <typename T>
T& SceneObject::AddComponent() {
    auto component = std::make_unique<T>();
    T& added = *component;
    AddComponent(std::unique_ptr<Component>(std::move(component)));
    return added;
}

template <typename T>
T* SceneObject::GetComponent() const {
    for (const auto& component : components_) {
        if (component->IsAlive()) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
    }
    return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
        if (component->IsAlive()) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }
    return found;
}

template <typename T, typename Visit>
bool SceneObject::VisitComponents(Visit&& visit, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return false;
    for (const auto& component : components_) {
        if (component->IsAlive()) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                if (visit(match)) return true;
            }
        }
    }
    for (const auto& child : children_) {
        if (child->IsAlive() && child->template VisitComponents<T>(visit, includeInactive)) return true;
    }
    return false;
}

template <typename T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitComponents<T>(
        [&](T* match) {
            found = match;
            return true;
        },
        includeInactive);
    return found;
}

template <typename T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    VisitComponents<T>(
        [&](T* match) {
            found.push_back(match);
            return false;
        },
        includeInactive);
    return found;
}

template <typename T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* object = this; object; object = object->parent_) {
        if (T* match = object->GetComponent<T>()) return match;
    }
    return nullptr;
}

}  // namespace mortwake
