#pragma once

#include <string>
#include <string_view>

#include "app/util/uvisual_panel.h"
#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace mortwake {

/// What every utility-library panel does when shown and hidden: its draw orders stack above the panels shown
/// before it under its root, and its language items redraw when the language changed while it was hidden.
class UPanelCore : public UVisualPanel {
public:
    int MaxLayer() const { return maxLayer_; }
    int LastPanelLayer() const { return lastPanelLayer_; }
    /// Shows the named panel.
    void ShowPanel(std::string_view name);
    /// Hides this panel, destroying it when asked.
    void HidePanelSelf(bool destroyOnHide = false);

protected:
    virtual void _Awake() {}
    virtual void _OnEnable() {}
    virtual void _OnDisable() {}
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshLanguage();
    void Layer();
    void Unlayer();

    std::string curLanguageCode_;
    int maxLayer_ = 0, deltaLayer_ = 0, lastPanelLayer_ = 0;
};

/// A utility-library panel of class T, which caches itself as the one panel of its class.
template <typename T>
class UPanelBase : public UPanelCore {
public:
    /// The panel of class T, cached or found in the scene; nothing (logged) when there is none.
    static T* Instance() {
        if (T* cached = instance_.TryGet()) return cached;
        if (T* found = World::Current().template FindComponent<T>(true)) {
            instance_ = Ref<T>(found);
            return found;
        }
        log::Error("缺少实例{}", Types::Of<T>()->Name());
        return nullptr;
    }
    /// Opens the panel of class T2, first hiding (and, when asked, destroying) this one.
    template <typename T2>
    void ShowPanel(bool closeThis = false, bool destroyThis = false) {
        if (closeThis) HidePanelSelf(destroyThis);
        UPanelCore::ShowPanel(Types::Of<T2>()->Name());
    }
    using UPanelCore::ShowPanel;

protected:
    void OnWake() override {
        instance_ = Ref<T>(static_cast<T*>(this));
        UPanelCore::OnWake();
    }

private:
    static inline Ref<T> instance_;
};

}  // namespace mortwake
