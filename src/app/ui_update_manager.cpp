/*
 * Keeps one list of per-frame callbacks and lets widgets join it on enable and leave it on
 * disable. The manager's object is kept across scene loads, so the list outlives a scene change.
 */
#include "app/ui_update_manager.h"

#include <algorithm>

namespace mortwake {

DESCRIBE(UIUpdateManager, Component);
DESCRIBE(UIUpdateBase, Component);

void UIUpdateManager::OnWake() {
    GetWorld().KeepAcrossLoads(Owner());
    Init();
}

void UIUpdateManager::CreateUpdate(Action<> callback) {
    if (std::find(onUpdateList_.begin(), onUpdateList_.end(), callback) == onUpdateList_.end()) {
        onUpdateList_.push_back(std::move(callback));
    }
}

void UIUpdateManager::ReduceUpdate(const Action<>& callback) {
    auto found = std::find(onUpdateList_.begin(), onUpdateList_.end(), callback);
    if (found != onUpdateList_.end()) onUpdateList_.erase(found);
}

void UIUpdateManager::OnFrame() {
    for (size_t i = 0; i < onUpdateList_.size(); ++i) {
        // Works on a copy, since the callback may add or remove entries and so move or destroy the
        // listed one.
        Action<> callback = onUpdateList_[i];
        callback();
    }
}

void UIUpdateBase::OnEnable() {
    if (UIUpdateManager* manager = UIUpdateManager::Instance()) manager->CreateUpdate({this, &UIUpdateBase::RunUpdate});
    OnShow();
}

void UIUpdateBase::OnDisable() {
    OnClose();
    // Leaving works by value: this pair of object and method equals the one listed in OnEnable.
    if (UIUpdateManager* manager = UIUpdateManager::Instance()) manager->ReduceUpdate({this, &UIUpdateBase::RunUpdate});
}

}  // namespace mortwake
