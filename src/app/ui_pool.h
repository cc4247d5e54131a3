#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/describe.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace mortwake {

/// The parents of pooled interface objects: above menu pages, or above the battle view.
enum class UIPoolRoot { NormalRoot = 0, FightingRoot = 1 };

/// Keeps the short-lived interface objects that pop up over pages and the battle view (tips, damage numbers,
/// markers, bubbles). A pooled child is named after the class callers ask for, and its template is
/// "UI/UIPoolChild/" + that name.
class UIPool : public Component {
public:
    static constexpr const char* kChildFolder = "UI/UIPoolChild/";

    std::vector<Ref<SceneObject>> modelRoot;  ///< By UIPoolRoot.
    std::vector<std::string> uiPre;           ///< Class names made in advance on waking.
    int preNum = 0;                           ///< Copies of each.
    Ref<SceneObject> dropItemPos;             ///< Where drop flyers start.
    Ref<SceneObject> dropItemSpPos;           ///< The parent of special drops while they fly.
    Ref<SceneObject> dialoguePos;             ///< Where dialogue bubbles appear.
    Ref<SceneObject> clampPos;                ///< Where the clamp effect goes.

    /// A child of class T under that root at `pos`: an inactive pooled one (or, with `isRecover`, any of that class),
    /// else a new copy. It is not activated here: callers start it.
    template <typename T>
    T* SetUIPool(UIPoolRoot root, bool isRecover, Vec3 pos = Vec3(0)) {
        SceneObject* child = SetUIPool(Types::Of<T>()->Name(), root, isRecover, pos);
        return child ? child->GetComponent<T>() : nullptr;
    }
    /// Always a new child, never reused.
    template <typename T>
    T* SetSinglePool(UIPoolRoot root, Vec3 pos = Vec3(0)) {
        SceneObject* child = SetSinglePool(Types::Of<T>()->Name(), root, pos);
        return child ? child->GetComponent<T>() : nullptr;
    }
    /// The first pooled child of class T that is active in the hierarchy, or nothing.
    template <typename T>
    T* GetUIPool() {
        SceneObject* child = GetUIPool(Types::Of<T>()->Name());
        return child ? child->GetComponent<T>() : nullptr;
    }
    template <typename T>
    void HideUIPool() {
        HideUIPool(Types::Of<T>()->Name());
    }

    SceneObject* SetUIPool(std::string_view className, UIPoolRoot root, bool isRecover, Vec3 pos);
    SceneObject* SetSinglePool(std::string_view className, UIPoolRoot root, Vec3 pos);
    SceneObject* GetUIPool(std::string_view className);
    void HideUIPool(std::string_view className);
    void HideUIPool(UIPoolRoot root);
    void ShowUIPool(UIPoolRoot root);
    /// Deactivates every direct child of the root.
    void CloseUIPool(UIPoolRoot root);
    /// Destroys every pooled and single child.
    void GameOverDestory();

    int PooledCount() const { return static_cast<int>(uiChildPool_.size()); }

protected:
    void OnWake() override;

private:
    /// The root object, or nothing (logged) when the template gives none.
    SceneObject* Root(UIPoolRoot root) const;
    /// Where children of that root go: the root, else the pool's own object.
    SceneObject* Parent(UIPoolRoot root) const;
    SceneObject* Make(std::string_view className, UIPoolRoot root, Vec3 pos);

    std::vector<Ref<SceneObject>> uiChildPool_;
    std::vector<Ref<SceneObject>> singlePool_;
};

/// An optional base of pooled children.
class UIPoolBase : public Component {
public:
    virtual void OnActive() { Owner().SetActive(true); }
    virtual void OnClose() { Owner().SetActive(false); }
    virtual void OnReduce();
};

}  // namespace mortwake
