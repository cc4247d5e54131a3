/*
 * Keeps a page's bookkeeping in step with its visibility: the frame and clock hooks, the bus
 * registration and the page manager's stack or queue. Show takes focus first, then files the page
 * by its Type and activates the object last; a pop-up that has to wait backs out through Hide.
 * Hide drops the hooks and the registration, and Close also reports the page to the page manager.
 * The managers are looked up at each use, and a step whose manager is absent is skipped.
 */
#include "app/game_page.h"

#include "app/global_message.h"
#include "app/time_manager.h"
#include "app/ui_manager.h"
#include "app/ui_update_manager.h"
#include "battle_ui/guide_manager.h"
#include "engine/scene/scene_object.h"

namespace mortwake {

DESCRIBE_ENUM(UIPageType, Main, Popup, SystemPop);
DESCRIBE(GamePage, Component, FIELDS(isShowTopBar, showBack, Type), METHODS(Show, Hide, Close, Refresh, OnBack));

void GamePage::OnWake() {
    // The base Init sets the flag, so a page that was set up before it woke is not set up again.
    if (!isInit_) Init();
}

bool GamePage::IsShown() const {
    return Owner().ActiveInHierarchy();
}

void GamePage::HandleMessage(GameMessageType type) {
    if (type == GameMessageType::Translate) OnTranslate();
}

void GamePage::RegisterHooks() {
    if (UIUpdateManager* frames = UIUpdateManager::Instance()) frames->CreateUpdate({this, &GamePage::RunUpdate});
    if (TimeManager* clock = TimeManager::Instance()) {
        Action<> refresh{this, &GamePage::RunTimeRefresh};
        clock->RemoveAction(refresh);  // at most once while shown
        clock->RegisterAction(refresh);
    }
}

void GamePage::UnregisterHooks() {
    if (UIUpdateManager* frames = UIUpdateManager::Instance()) frames->ReduceUpdate({this, &GamePage::RunUpdate});
    if (TimeManager* clock = TimeManager::Instance()) clock->RemoveAction({this, &GamePage::RunTimeRefresh});
}

void GamePage::BringToFront() {
    Owner().SetAsLastSibling();
    Owner().SetActive(true);
}

// An object that is already active is only refreshed; its hooks, stack place and sibling order
// stay as they are. The test looks at the object's own flag, so a page switched on under an
// inactive parent counts as active here although IsShown says no.
void GamePage::Show() {
    if (Owner().ActiveSelf()) {
        Refresh();
        return;
    }
    TakeFocus();
    UIManager* pages = UIManager::Instance();
    if (pages) {
        switch (Type) {
            case UIPageType::Popup: {
                // A pop-up that is already queued keeps its place instead of being entered twice.
                if (!pages->QueueHolds(*this)) pages->PushWindow(this);
                GamePage* head = pages->WindowHead();
                if (head && head != this && head->IsShown()) {
                    // TakeFocus has already hooked the page up, so returning alone would leave a
                    // hidden page receiving frames and messages. If A heads the queue on screen
                    // and B is shown, B is queued, hooked, and unhooked again here.
                    Hide();  // waits, queued, until the one on screen closes
                    return;
                }
                break;
            }
            case UIPageType::Main:
                pages->ShowBlackPanel(false, "", {}, 0);
                pages->ShowTopBar(isShowTopBar, showBack);
                // A page shown again while on top of the stack must not be stacked on itself.
                if (pages->StackTop() != this) pages->PushMainPage(this);
                break;
            case UIPageType::SystemPop: break;
        }
    }
    BringToFront();
}

void GamePage::TakeFocus() {
    UIManager* pages = UIManager::Instance();
    if (pages) pages->isClickBtn = true;
    RegisterHooks();
    if (pages) pages->SetCurrentPage(this);
    if (GlobalMessage* bus = Bus()) {
        // The bus does not look for duplicates, so the old entry goes first. This also moves the
        // page to the end of the calling order.
        bus->RemoveMessageHandler(*this);
        bus->RegisterMessageHandler(*this);
    }
}

void GamePage::Hide() {
    UnregisterHooks();
    if (GlobalMessage* bus = Bus()) bus->RemoveMessageHandler(*this);
    Owner().SetActive(false);
}

void GamePage::Close() {
    if (UIManager* pages = UIManager::Instance()) pages->ClosePage(this);
    Hide();
}

void GamePage::Refresh() {
    // The page manager names each page's object after its class, which the tutorial's steps name.
    if (GuideManager* guide = GuideManager::Self()) guide->CheckTeach(Owner().Name());
}

// Pop-ups, and any page when there is no page manager, close at once. A full-screen page leaves
// its closing to the black panel's callback, which looks the manager up again because it may be
// gone by then.
void GamePage::OnBack() {
    UIManager* pages = UIManager::Instance();
    if (Type != UIPageType::Main || !pages) {
        Close();
        if (pages) pages->OpenLastPage();
        return;
    }
    pages->ShowBlackPanel(true, "",
                          {this,
                           [this] {
                               Close();
                               UIManager* manager = UIManager::Instance();
                               if (manager) manager->ShowUnderBlack();
                           }},
                          0);
}

}  // namespace mortwake
