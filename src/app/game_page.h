#pragma once

#include "app/game_message_type.h"
#include "engine/scene/component.h"

namespace mortwake {

/// The kind of a page, which also picks its root: full-screen pages stack, pop-ups queue and show one at a time,
/// and several copies of a system pop-up may be open.
enum class UIPageType { Main = 0, Popup = 1, SystemPop = 2 };

/// The base of every menu page and pop-up: what showing, hiding, closing and going back do to the page manager's
/// stack and queue, the frame and clock hooks, the message bus and the fade through black between pages.
class GamePage : public Component, public IMessageHandler {
public:
    bool isShowTopBar = false;  ///< A full-screen page shows the top bar while shown.
    bool showBack = true;       ///< The top bar's back button shows with this page.
    UIPageType Type = UIPageType::Main;

    /// One-time set-up, run when the page first wakes; overrides call this one.
    virtual void Init() { isInit_ = true; }
    void HandleMessage(GameMessageType type) override;
    virtual void Show();
    virtual void OnUpdate() {}
    virtual void TimeRefresh() {}
    virtual void Hide();
    virtual void Close();
    /// Redraws; the base runs the tutorial step bound to this page.
    virtual void Refresh();
    virtual void OnBack();
    virtual void OnTranslate() {}

    bool IsInit() const { return isInit_; }
    /// Whether the page is shown now.
    bool IsShown() const;

protected:
    void OnWake() override;
    /// Hooks the page into the frame driver and the clock (once each while shown).
    void RegisterHooks();
    void UnregisterHooks();
    /// What every showing does first: the page takes taps, its hooks and its messages and becomes the current page.
    void TakeFocus();
    /// Last among its siblings, and active.
    void BringToFront();

private:
    void RunUpdate() { OnUpdate(); }
    void RunTimeRefresh() { TimeRefresh(); }

    bool isInit_ = false;
};

}  // namespace mortwake
