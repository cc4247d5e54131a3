/*
 * Hands out interface objects by class name, reusing switched-off ones before instantiating more.
 * OnWake stocks the reusable list, SetUIPool searches it and adds to it, and Make builds what is
 * missing. Children from SetSinglePool go on a second list that is never searched, which
 * GameOverDestory empties along with the first. The object's name is the lookup key, so renaming a
 * pooled child hides it from these searches.
 */
#include "app/ui_pool.h"

#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/placement.h"

namespace mortwake {

DESCRIBE_ENUM(UIPoolRoot, NormalRoot, FightingRoot);
DESCRIBE(UIPool, Component, FIELDS(modelRoot, uiPre, preNum, dropItemPos, dropItemSpPos, dialoguePos, clampPos));
DESCRIBE(UIPoolBase, Component);

namespace {

/// Puts a pooled child at `pos` under `parent` with scale 1; an interface object is placed by its offset, which
/// layout keeps.
void Place(SceneObject& child, SceneObject* parent, Vec3 pos) {
    if (child.Parent() != parent) child.SetParent(parent, false);
    child.SetLocalScale(Vec3(1));
    child.SetLocalPosition(pos);
    if (auto* placement = child.GetComponent<Placement>()) placement->offset = Vec2(pos.x, pos.y);
}

}  // namespace

void UIPoolBase::OnReduce() {
    Owner().SetActive(false);
    GetWorld().Destroy(Owner());
}

void UIPool::OnWake() {
    SceneObject* root = Parent(UIPoolRoot::NormalRoot);
    for (const std::string& name : uiPre) {
        // With two names in uiPre and preNum 3 this makes six inactive copies, all under the
        // normal root; Place moves one to another root when SetUIPool hands it out there.
        for (int i = 0; i < preNum; ++i) {
            SceneObject* copy = Template::Instantiate(kChildFolder + name, root);
            if (!copy) continue;
            copy->SetActive(false);
            copy->SetName(name);
            uiChildPool_.emplace_back(copy);
        }
    }
}

SceneObject* UIPool::Root(UIPoolRoot root) const {
    // A modelRoot list too short for the value gives null just like an empty entry, so index 1
    // with one root is logged, not read out of range.
    const auto index = static_cast<size_t>(root);
    SceneObject* object = index < modelRoot.size() ? modelRoot[index].TryGet() : nullptr;
    if (!object) log::Error("the interface pool has no root {}", index);
    return object;
}

SceneObject* UIPool::Parent(UIPoolRoot root) const {
    SceneObject* object = Root(root);
    return object ? object : &Owner();
}

SceneObject* UIPool::Make(std::string_view className, UIPoolRoot root, Vec3 pos) {
    SceneObject* parent = Parent(root);
    SceneObject* copy = Template::Instantiate(std::string(kChildFolder).append(className), parent);
    if (!copy) {
        log::Error("no pooled child {}{}", kChildFolder, className);
        return nullptr;
    }
    copy->SetName(std::string(className));
    Place(*copy, parent, pos);
    return copy;
}

SceneObject* UIPool::SetUIPool(std::string_view className, UIPoolRoot root, bool isRecover, Vec3 pos) {
    // The index advances only past a live child: erasing shifts the next entry into slot i, so
    // stepping on as well would skip it.
    for (size_t i = 0; i < uiChildPool_.size();) {
        SceneObject* child = uiChildPool_[i].TryGet();
        if (!child) {  // destroyed by its scene or its own code
            uiChildPool_.erase(uiChildPool_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // ActiveSelf is the child's own switch, so one left on under a hidden root still counts as
        // in use here, though GetUIPool does not find it. With isRecover the first match is taken
        // even while on screen.
        if (child->Name() == className && (isRecover || !child->ActiveSelf())) {
            Place(*child, Parent(root), pos);
            child->SetName(std::string(className));
            return child;
        }
        ++i;
    }
    SceneObject* made = Make(className, root, pos);
    if (made) uiChildPool_.emplace_back(made);
    return made;
}

SceneObject* UIPool::SetSinglePool(std::string_view className, UIPoolRoot root, Vec3 pos) {
    SceneObject* made = Make(className, root, pos);
    if (made) singlePool_.emplace_back(made);
    return made;
}

SceneObject* UIPool::GetUIPool(std::string_view className) {
    for (const auto& entry : uiChildPool_) {
        SceneObject* child = entry.TryGet();
        if (child && child->Name() == className && child->ActiveInHierarchy()) return child;
    }
    return nullptr;
}

void UIPool::HideUIPool(std::string_view className) {
    for (const auto& entry : uiChildPool_) {
        if (SceneObject* child = entry.TryGet(); child && child->Name() == className) child->SetActive(false);
    }
}

void UIPool::HideUIPool(UIPoolRoot root) {
    if (SceneObject* object = Root(root)) object->SetActive(false);
}

void UIPool::ShowUIPool(UIPoolRoot root) {
    if (SceneObject* object = Root(root)) object->SetActive(true);
}

// Children switched off here stay in their lists, so pooled ones can be handed out again.
void UIPool::CloseUIPool(UIPoolRoot root) {
    if (SceneObject* object = Root(root)) {
        for (const auto& child : object->Children()) child->SetActive(false);
    }
}

void UIPool::GameOverDestory() {
    for (auto* list : {&uiChildPool_, &singlePool_}) {
        for (const auto& entry : *list) {
            if (SceneObject* child = entry.TryGet()) {
                child->SetActive(false);
                GetWorld().Destroy(*child);
            }
        }
        list->clear();
    }
}

}  // namespace mortwake
