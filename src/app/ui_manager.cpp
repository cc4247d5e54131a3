/*
 * Makes, finds, shows and closes pages, and sends Back to the right one. Pages are built from
 * templates by name and recorded in pageDic_; system pop-ups are also listed in systemPopupList_
 * so that idle copies can be reused. Main pages lie on pageStack_, pop-ups wait in windowQueue_
 * behind its front, and currentPage_ is what JumpPage hides and Back addresses first after award
 * pop-ups. ShowPage does not itself touch the stack or queue; PushPage and PopPage do. Most other
 * methods fill in one particular page and show it.
 */
#include "app/ui_manager.h"

#include <algorithm>

#include "app/black_panel.h"
#include "app/message_pop.h"
#include "app/top_bar.h"
#include "app/ui_pool.h"
#include "app/ui_tip.h"
#include "app/wait_pop.h"
#include "armoury/weapon/weapon_page.h"
#include "battle_ui/fighting_page.h"
#include "battle_ui/guide_manager.h"
#include "data/data_manager.h"
#include "data/game_data_links.h"
#include "data/items/consume_data.h"
#include "data/items/item_base_data_manage.h"
#include "data/stages/stage_data_system.h"
#include "data/store/store_data.h"
#include "enemies/enemy_flag_effect.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/placement.h"
#include "engine/ui/ui_image.h"
#include "menu/pvp/pvp_fighting_page.h"
#include "menu/rewards/ads_tip_pop.h"
#include "menu/rewards/award_pop.h"
#include "menu/store/lack_of_money_pop.h"
#include "menu/store/open_box_page.h"
#include "menu/store/open_gold_box_page.h"
#include "menu/store/recommend_gift_pop.h"
#include "menu/store/store_item_pop.h"
#include "menu/store/store_page.h"
#include "menu/store/user_score.h"
#include "sdk/manager/sdk_manager.h"
#include "stage/fighting_data_manager.h"
#include "stage/loading_page.h"
#include "stage/role_dialogue.h"

namespace mortwake {

DESCRIBE_ENUM(GoToPageType, MainPage, MapPage, WeaponPage, TalentPage, ShopPageCoin, ShopPageGift, ShopBoxPage,
              ShopGiftPage, WatchVideo, WatchVideo2, BossChallenge, DailyChallenge, MaterialGift, ShopPageRandom, NUM);
DESCRIBE(UIManager, Component, FIELDS(PagesRoot, UICamera, uiPool, isClickBtn, isCanBack),
         METHODS(OnBack, OpenLastPage));

namespace {

/// The menu pages made ahead of use, in the order they are made and set up.
constexpr const char* kPreloaded[] = {"WeaponPage", "RoleFacadePage", "TalentPage", "EquipmentPage"};
/// Game seconds between the set-up of two preloaded pages, so no frame carries them all.
constexpr double kPreloadStep = 0.1;
/// The page depth of each kind: kind x this.
constexpr float kKindDepth = -1000;

// Drops the page's entries and, in the same sweep, references that are already empty. remove_if
// only moves the kept entries forward; erase then cuts off the leftover tail.
template <typename List>
void Forget(List& list, const GamePage* page) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [page](const Ref<GamePage>& entry) { return !entry || entry.TryGet() == page; }),
               list.end());
}

}  // namespace

void UIManager::OnWake() {
    GetWorld().KeepAcrossLoads(Owner());
    Init();
}

void UIManager::Init() {
    // A second run would clear pageDic_, losing track of the pages already made, and would preload
    // them again.
    if (isInit_) return;
    isInit_ = true;
    pageDic_.clear();
    // The link is kept outside this object and may be called after it is gone, so it holds a Ref
    // and checks it on each call instead of capturing a bare pointer.
    GameDataLinks::showAward = [self = Ref<UIManager>(this)](const std::vector<int>& ids,
                                                             const std::vector<int>& counts) {
        if (UIManager* pages = self.TryGet()) pages->ShowAward(ids, counts);
    };
    ReCreateMainPage();
    // The map is set up at once: its template is saved inactive, so its wake would not do it.
    if (GamePage* map = CreatPage("MapPage"); map && !map->IsInit()) map->Init();
}

EventSystem& UIManager::UIEventSystem() const {
    return GetWorld().Get<EventSystem>();
}

void UIManager::OnFrame() {
    // The flag blocks only the key; a direct call to OnBack still goes through while isCanBack is
    // false.
    if (Input::KeyDown(Key::Escape) && isCanBack) OnBack();
}

// PagesRoot is indexed by the numeric value of the page type, so its order has to match the enum.
// A value past the end or an empty slot falls back to the manager's own object, so callers always
// get a parent.
SceneObject* UIManager::Root(UIPageType type) const {
    const auto index = static_cast<size_t>(type);
    SceneObject* root = index < PagesRoot.size() ? PagesRoot[index].TryGet() : nullptr;
    return root ? root : &Owner();
}

// Builds a page and records it, but neither shows it nor puts it on the stack or queue. A second
// page made under the same name replaces the first in pageDic_ without destroying it, so lookups
// by name then find the newer one.
GamePage* UIManager::CreatPage(std::string_view name) {
    const std::string path = std::string(UIPageURL).append(name);
    SceneObject* copy = nullptr;
    if (Resources::Locate(path, {".json"})) {
        copy = Template::Instantiate(path);
        if (!copy) log::Error("pagename2:{}", name);
    }
    if (!copy) {
        log::Error("can not find UIPageURL{}", path);
        return nullptr;
    }
    GamePage* page = copy->GetComponent<GamePage>();
    if (!page) {
        log::Error("{} has no page component", path);
        // Without a page component no list would hold the copy, so it is destroyed here instead of
        // being left in the world.
        GetWorld().Destroy(*copy);
        return nullptr;
    }
    copy->SetParent(Root(page->Type), false);
    copy->SetLocalScale(Vec3(1));
    // Set after parenting because the position is relative to the root. A type with the value 2
    // lies at a depth of 2 x -1000 = -2000.
    copy->SetLocalPosition(Vec3(0, 0, static_cast<float>(page->Type) * kKindDepth));
    if (auto* placement = copy->GetComponent<Placement>()) placement->Stretch();
    pageDic_[std::string(name)] = Ref<GamePage>(page);
    // Other code compares this name: the system search in GetPage matches on it, and
    // TopBar::ShowBack looks for "MainPage".
    copy->SetName(std::string(name));
    return page;
}

// Needs both a known type and a template file of that name. Asking here first avoids the errors
// CreatPage logs for a missing template.
bool UIManager::HasPage(std::string_view name) {
    return Types::Find(name) && Resources::Locate(std::string(UIPageURL).append(name), {".json"});
}

// The system search offers only inactive copies, so a visible pop-up is not handed out for reuse,
// and null can mean that every copy is busy. The other search returns the page last made under the
// name, visible or not.
GamePage* UIManager::GetPage(std::string_view name, bool isSystem) {
    if (isSystem) {
        for (const auto& entry : systemPopupList_) {
            GamePage* page = entry.TryGet();
            if (page && page->Owner().Name() == name && !page->Owner().ActiveSelf()) return page;
        }
        return nullptr;
    }
    auto found = pageDic_.find(name);
    return found == pageDic_.end() ? nullptr : found->second.TryGet();
}

// A system page can be open in several copies, since a new one is made whenever none is idle; any
// other page is reused even if it is already up. The result is null when the page cannot be made.
GamePage* UIManager::ShowPage(std::string_view name, bool isSystem, const PageAction& action) {
    GamePage* page = nullptr;
    if (isSystem) {
        page = GetPage(name, true);
        if (!page) {
            page = CreatPage(name);
            if (!page) return nullptr;
            // Kept inactive until Show, so that an action calling GetPage with isSystem set finds
            // this very copy. ShowAward depends on it.
            page->Owner().SetActive(false);
            systemPopupList_.emplace_back(page);
        }
    } else {
        page = GetPage(name, false);
        if (!page) page = CreatPage(name);
        if (!page) return nullptr;
    }
    // Runs before Show, so the page already has its data when it appears.
    if (action) action(*page);
    page->Show();
    return page;
}

// Makes a fresh copy on each call and shows it at the origin of its root, without the depth of its
// type.
void UIManager::TestShowPage(std::string_view pagename) {
    GamePage* page = CreatPage(pagename);
    if (!page) return;
    page->Owner().SetLocalPosition(Vec3(0));
    page->Show();
}

// Null means choose for me: the front pop-up, or else the top main page. If there is neither, the
// old value stays.
void UIManager::SetCurrentPage(GamePage* page) {
    if (!page) page = WindowHead();
    if (!page) page = StackTop();
    if (page) currentPage_ = Ref<GamePage>(page);
}

GamePage* UIManager::StackTop() const {
    return pageStack_.empty() ? nullptr : pageStack_.back().TryGet();
}

GamePage* UIManager::WindowHead() const {
    return windowQueue_.empty() ? nullptr : windowQueue_.front().TryGet();
}

bool UIManager::QueueHolds(const GamePage& page) const {
    return std::any_of(windowQueue_.begin(), windowQueue_.end(),
                       [&page](const Ref<GamePage>& entry) { return entry.TryGet() == &page; });
}

void UIManager::PushMainPage(GamePage* page) {
    if (!page) return;
    // A page already on the stack keeps its place; pushing it again does not bring it to the top.
    bool held = std::any_of(pageStack_.begin(), pageStack_.end(),
                            [page](const Ref<GamePage>& entry) { return entry.TryGet() == page; });
    if (!held) pageStack_.emplace_back(page);
}

void UIManager::PushWindow(GamePage* page) {
    // Adds without looking for an earlier entry; QueueHolds tells whether the page is already
    // waiting.
    if (page) windowQueue_.emplace_back(page);
}

// Pages of any other type enter neither list and so do not take part in going back.
void UIManager::PushPage(GamePage* page) {
    if (!page) return;
    if (page->Type == UIPageType::Popup) {
        // Only the front of the queue is meant to be visible. With A waiting in front, pushing B
        // hides B and leaves the queue as A, B.
        if (!windowQueue_.empty()) page->Hide();
        PushWindow(page);
    } else if (page->Type == UIPageType::Main) {
        PushMainPage(page);
    }
}

void UIManager::PopMainPage() {
    if (!pageStack_.empty()) pageStack_.pop_back();
}

void UIManager::PopWindow() {
    if (!windowQueue_.empty()) windowQueue_.pop_front();
}

void UIManager::PopPage(GamePage* page) {
    if (!page) return;
    // The head or the top goes, whichever page closes.
    if (page->Type == UIPageType::Popup) PopWindow();
    if (page->Type == UIPageType::Main) PopMainPage();
    // Picks the next current page from what is left, but shows nothing; OpenLastPage does that.
    SetCurrentPage(nullptr);
}

void UIManager::ClosePage(GamePage* page) {
    if (page) PopPage(page);
}

// Shows one page at most, and a waiting pop-up comes before the main page under it.
void UIManager::OpenLastPage() {
    if (GamePage* head = WindowHead())
        head->Show();
    else if (GamePage* top = StackTop())
        top->Show();
}

// Brings back the pages under a black screen and makes sure the black goes away, either through
// the page that comes up or through the panel here.
void UIManager::ShowUnderBlack() {
    GamePage* head = WindowHead();
    GamePage* top = StackTop();
    // Only a full-screen page that comes up anew fades the screen out itself.
    const bool topFadesOut = !head && top && !top->IsShown();
    OpenLastPage();
    if (topFadesOut) return;
    // Reached with a hidden top when a pop-up was in front: OpenLastPage showed only the pop-up,
    // so the main page behind it is shown now. SetCurrentPage(nullptr) then makes the pop-up
    // current again, whatever showing the main page did.
    if (top && !top->IsShown()) {
        top->Show();
        SetCurrentPage(nullptr);
    } else {
        ShowBlackPanel(false, "", {}, 0);
    }
}

void UIManager::OnBack() {
    // An award pop-up never becomes the current page, so Back reaches the topmost one shown before anything else.
    GamePage* award = nullptr;
    for (const auto& entry : systemPopupList_) {
        GamePage* shown = entry.TryGet();
        if (!shown || !shown->IsShown() || !dynamic_cast<AwardPop*>(shown)) continue;
        // A higher sibling index is drawn later and so lies on top; of two open award pop-ups,
        // that one takes Back.
        if (!award || shown->Owner().SiblingIndex() > award->Owner().SiblingIndex()) award = shown;
    }
    if (award) {
        award->OnBack();
        return;
    }
    GamePage* page = CurrentPage();
    // These fallbacks serve the time when no current page is set or the one that was set is gone.
    if (!page) page = WindowHead();
    if (!page) page = StackTop();
    if (page) page->OnBack();
}

void UIManager::ReCreateMainPage() {
    for (const char* name : kPreloaded) {
        // A build without one of these pages' templates goes on without it.
        if (!HasPage(name)) continue;
        // CreatPage has also recorded the page by name, so a later ShowPage finds this copy
        // instead of building another.
        if (GamePage* page = CreatPage(name)) preloadPage_.emplace_back(page);
    }
    if (!preloadPage_.empty()) StartRoutine(InitPreloaded());
}

Routine UIManager::InitPreloaded() {
    // The size is read again after every wait, so if DestroyMainPage clears the list in between,
    // the loop simply ends. With four pages the set-ups fall at about 0, 0.1, 0.2 and 0.3 seconds.
    for (size_t i = 0; i < preloadPage_.size(); ++i) {
        // A page may have been set up by other means during the wait, and must not be set up
        // twice.
        if (GamePage* page = preloadPage_[i].TryGet(); page && !page->IsInit()) page->Init();
        co_await Seconds(kPreloadStep);
    }
}

void UIManager::DestroyMainPage() {
    for (const auto& entry : preloadPage_) {
        GamePage* page = entry.TryGet();
        if (!page) continue;
        // Off every list first, so that nothing shows, closes or goes back to a dead page.
        page->Hide();
        Forget(pageStack_, page);
        std::erase_if(windowQueue_, [page](const Ref<GamePage>& queued) { return queued.TryGet() == page; });
        if (currentPage_.TryGet() == page) {
            // Cleared first because SetCurrentPage keeps the old value when it finds no
            // replacement, which here would be the page about to be destroyed.
            currentPage_.Reset();
            SetCurrentPage(nullptr);
        }
        GetWorld().Destroy(page->Owner());
    }
    preloadPage_.clear();
}

void UIManager::ShowWarnGunPage(int _fightPower) {
    WeaponPage* page = GetPage<WeaponPage>();
    // Shown only if it was not made before; an existing page gets the warning without passing
    // through ShowPage.
    if (!page) page = ShowPage<WeaponPage>();
    if (page) page->WarnShow(_fightPower);
}

void UIManager::ShowTip(std::string_view str) {
    UIPool* pool = uiPool.TryGet();
    if (!pool) {
        log::Error("no interface pool for the tip {}", str);
        return;
    }
    if (UITip* tip = pool->SetUIPool<UITip>(UIPoolRoot::NormalRoot, false, Vec3(0))) tip->SetTip(str);
}

void UIManager::ShowMessagePop(std::string_view str, Action<> confirmBack) {
    // Copied because the action stored below can run after the caller's text is gone.
    std::string text(str);
    MessagePop* shown = GetPage<MessagePop>(false);
    if (shown && shown->IsShown()) {
        // The open message is not overwritten: the new one is handed to it as an action that shows
        // the pop-up again with the new text.
        shown->SetPushAction({this, [this, text, confirmBack] {
                                  ShowPage<MessagePop>(false, [&](MessagePop& pop) { pop.SetTip(text, confirmBack); });
                              }});
        return;
    }
    ShowPage<MessagePop>(true, [&](MessagePop&) {
        if (MessagePop* pop = GetPage<MessagePop>(false)) pop->SetTip(text, confirmBack);
    });
}

// True brings the black in and false takes it away; the key is used only on the way in.
void UIManager::ShowBlackPanel(bool isFade, std::string_view key, Action<> callback, float time) {
    // Finds the panel although it is made as a system page, because CreatPage records both kinds
    // in pageDic_. A visible panel is found too, which fading out needs; the system search would
    // pass it over.
    BlackPanel* panel = GetPage<BlackPanel>(false);
    if (!panel) panel = ShowPage<BlackPanel>(true);
    if (!panel) {
        if (callback) callback();  // without a panel the screen never goes black: go straight on
        return;
    }
    if (isFade)
        panel->FadeIn(key, std::move(callback), time);
    else
        panel->FadeOut(std::move(callback), time);
}

LoadingPage* UIManager::ShowLoadingPage(Action<> openPage) {
    LoadingPage* page = ShowPage<LoadingPage>();
    // Attached after Show has returned, so the page cannot use the action while it is being shown.
    if (page) page->OpenPage = std::move(openPage);
    return page;
}

void UIManager::ShowBlackPanelStay(std::string_view key, float stayTime) {
    // Looks for an idle panel only, so one already on screen is left alone and another is made.
    BlackPanel* panel = GetPage<BlackPanel>(true);
    if (!panel) panel = ShowPage<BlackPanel>(true);
    if (panel) panel->FadeStay(stayTime, key, {});
}

void UIManager::ShowTopBar(bool isShow, bool isShowBack) {
    TopBar* bar = GetPage<TopBar>(false);
    if (!bar) bar = CreatPage<TopBar>();
    // ShowMoneyEffect relies on this reference, so it is renewed here even when the bar is about
    // to be hidden.
    topbar_ = Ref<TopBar>(bar);
    if (!bar) return;
    if (!isShow) {
        bar->Hide();
        return;
    }
    bar->Show();
    // Called even if the bar was already up and Show returned early, so the button and its label
    // follow each change of page.
    bar->ShowBack(isShowBack);
}

void UIManager::RefreshTopBar() {
    topbar_ = Ref<TopBar>(GetPage<TopBar>(false));
    // A hidden bar can be skipped, since Show refreshes it when it comes up. No bar is made here.
    if (TopBar* bar = topbar_.TryGet(); bar && bar->IsShown()) bar->Refresh();
}

void UIManager::ShowLackOfDebris(int) {
    ShowTip("Debris_Is_Lack");
}

void UIManager::ShowWaitPop(bool isShow) {
    WaitPop* pop = GetPage<WaitPop>(false);
    // The first call makes and shows the pop-up even when isShow is false; the branch below then
    // closes it.
    if (!pop) pop = ShowPage<WaitPop>(false);
    if (!pop) return;
    if (isShow)
        pop->Show();
    else
        pop->Close();
}

void UIManager::ShowStore(int tab) {
    // The tab is set before Show, so the page opens on it. The number is cast without a check, so
    // it must be a value of StorePageType.
    ShowPage<StorePage>(false, [tab](StorePage& page) { page.storePageType = static_cast<StorePageType>(tab); });
}

void UIManager::ShowRecommendPop(StoreData* data, bool isPush) {
    if (!data) return;
    GuideManager* guide = GuideManager::Self();
    UiImage* mask = guide ? guide->maskImage.TryGet() : nullptr;
    // While the guide's mask is up, no offer is put in front of the player.
    if (mask && mask->Owner().ActiveInHierarchy()) return;
    // A limit of -1 means no limit. With a limit of 3, a third purchase ends the offers.
    if (data->limiteCount != -1 && data->saveData.buyCount >= data->limiteCount) return;
    ShowPage<RecommendGiftPop>(false, [data, isPush](RecommendGiftPop& pop) { pop.SetGift(data, isPush); });
}

// Asks first whether an advert is ready, then plays it, and pays only if it was watched. An id of
// -1 picks coins or diamonds at random.
void UIManager::ShowAdsRecommend(int id) {
    SDKManager* sdk = SDKManager::Instance();
    if (!sdk) return;
    sdk->CheckHasVideroADS(
        {this, [this, id](bool ready) {
             if (!ready) return;
             int type = id;
             if (type == -1) {
                 type = Random::Shared().Range(0, 2) == 0 ? static_cast<int>(ConsumeType::Coin)
                                                          : static_cast<int>(ConsumeType::Diamond);
             }
             constexpr int kCoins = 2000;
             constexpr int kDiamonds = 20;
             // Coins pay 2000 and diamonds 20; the same amount is both collected and shown as the
             // award.
             const int amount = type == static_cast<int>(ConsumeType::Coin)      ? kCoins
                                : type == static_cast<int>(ConsumeType::Diamond) ? kDiamonds
                                                                                 : 0;
             const VideoADSType position =
                 type == static_cast<int>(ConsumeType::Coin) ? VideoADSType::LackOfCoin : VideoADSType::LackOfDiamond;
             // Looked up again because this callback may run later, when the manager found above
             // may no longer be there.
             SDKManager* ads = SDKManager::Instance();
             if (!ads) return;
             ads->ShowADS(static_cast<int>(position), {this, [this, type, amount](bool watched) {
                                                           if (!watched) return;
                                                           ItemBaseDataManage::CollectData(type, amount);
                                                           ShowAward(type, amount, 0);
                                                       }});
         }});
}

void UIManager::ShowBoxRewards(const std::vector<BoxData*>& boxs, ConsumeData* boxdata, Action<> again) {
    if (!boxdata) return;
    // Captures the boxes and the action by reference, which holds only because ShowPage runs it
    // before returning; it must not be stored for later.
    auto deal = [&boxs, boxdata, &again](BoxOpeningPage& page) {
        page.SetBoxData(boxs, boxdata);
        page.SetAgaion(again);
    };
    if (boxdata->Type() == ConsumeType::GoldBox) {
        ShowPage<OpenGoldBoxPage>(false, deal);
    } else {
        ShowPage<OpenBoxPage>(false, deal);
    }
}

void UIManager::ShowStorePop(int getID, int num, ConsumeType consumType, int priceNum, Action<bool> callback) {
    ShowPage<StoreItemPop>(
        false, [&](StoreItemPop& pop) { pop.SetStore(getID, num, consumType, priceNum, std::move(callback)); });
}

void UIManager::JumpPage(GoToPageType pageType) {
    // The current page is hidden only when a target will be shown, so a locked or empty target leaves it up.
    auto hideCurrent = [this] {
        if (GamePage* current = CurrentPage()) current->Hide();
    };
    switch (pageType) {
        case GoToPageType::MainPage:
            hideCurrent();
            ShowPage("MainPage", false);
            break;
        case GoToPageType::MapPage:
            hideCurrent();
            ShowPage("MapPage", false);
            break;
        case GoToPageType::WeaponPage:
            hideCurrent();
            ShowPage("WeaponPage", false);
            break;
        case GoToPageType::TalentPage:
            // Having passed chapter 1 is not enough: the value must be 2 or more, or else the tip
            // appears and the current page stays.
            if (StageDataSystem::GetPassChapter() > 1) {
                hideCurrent();
                ShowPage("TalentPage", false);
            } else {
                ShowTip("Unlock_Chapter_2");
            }
            break;
        case GoToPageType::ShopPageCoin:
            hideCurrent();
            ShowStore(3);
            break;
        case GoToPageType::ShopPageGift:
        case GoToPageType::ShopGiftPage:
            hideCurrent();
            ShowStore(2);
            break;
        case GoToPageType::ShopBoxPage:
            hideCurrent();
            ShowStore(1);
            break;
        case GoToPageType::MaterialGift:
            hideCurrent();
            ShowStore(0);
            break;
        case GoToPageType::ShopPageRandom:
            hideCurrent();
            ShowStore(5);
            break;
        case GoToPageType::BossChallenge:
        case GoToPageType::DailyChallenge: {
            hideCurrent();
            std::string pop = pageType == GoToPageType::BossChallenge ? "BossChallengePop" : "DailyChallengePop";
            // The pages open from the panel's callback, the map first so that the challenge pop-up
            // comes up after it. The name is captured by value because this method may have
            // returned by then.
            ShowBlackPanel(true, "",
                           {this,
                            [this, pop] {
                                ShowPage("MapPage", false);
                                ShowPage(pop, false);
                            }},
                           0);
            break;
        }
        // These targets lead to no page, so the current one stays up.
        case GoToPageType::WatchVideo:
        case GoToPageType::WatchVideo2:
        case GoToPageType::NUM: break;
    }
}

// Answers a shortage according to the currency: Money gets just a tip, ReliveCoin a purchase
// pop-up, and the rest a tip that coins and diamonds follow with a store or advert offer. The two
// callbacks are used only for ReliveCoin.
void UIManager::ShowLackOfMoney(ConsumeType type, float num, Action<bool> buyBack, Action<> refresh) {
    if (type == ConsumeType::Money) {
        ShowTip("BUY_FAILED");
        return;
    }
    if (type == ConsumeType::ReliveCoin) {
        ShowPage<LackOfMoneyPop>(true, [&](LackOfMoneyPop& pop) {
            pop.SetBuyType(type, static_cast<int>(num), std::move(buyBack), std::move(refresh));
        });
        return;
    }
    ShowTip(text::EnumName(type) + "Is_Lack");
    if (type != ConsumeType::Coin && type != ConsumeType::Diamond) return;
    SDKManager* sdk = SDKManager::Instance();
    if (!sdk) return;
    constexpr int kCoinAds = -10;
    constexpr int kDiamondAds = -11;
    const int playsLeft = sdk->GetADSNum(type == ConsumeType::Coin ? kCoinAds : kDiamondAds);
    // A shortage the rating answers with a store offer goes no further.
    DataManager* hub = DataManager::Instance();
    // The server setting counts as off when it is absent, because "0" is the default asked for.
    if (hub && sdk->GetSeverString("RecommendPay", "0") != "0") {
        UserScore& score = hub->userScore();
        if (score.GetNomalStore(score.GetPushConfig(static_cast<int>(type), UserScoreType::MoneyLack))) return;
    }
    if (playsLeft <= 0) {
        log::Error("免费福利次数不足");
        return;
    }
    if (AdsTipPop* offer = ShowPage<AdsTipPop>(true)) offer->ShowAdTip(type);
}

// Awards use system pop-ups, so a second award opens its own copy instead of replacing the first.
// The other overloads differ only in the data they pass.
void UIManager::ShowAward(const std::vector<std::string>& itemstring) {
    ShowPage<AwardPop>(true, [&](AwardPop&) {
        if (AwardPop* pop = GetPage<AwardPop>(true)) pop->SetData(itemstring);
    });
}

void UIManager::ShowAward(int id, int count, int quailty) {
    ShowPage<AwardPop>(true, [&](AwardPop&) {
        if (AwardPop* pop = GetPage<AwardPop>(true)) pop->SetData(id, count, quailty);
    });
}

void UIManager::ShowAward(const std::vector<int>& ids, const std::vector<int>& counts) {
    ShowPage<AwardPop>(true, [&](AwardPop&) {
        if (AwardPop* pop = GetPage<AwardPop>(true)) pop->SetData(ids, counts);
    });
}

void UIManager::ShowAward(const std::vector<int>& ids, const std::vector<int>& counts,
                          const std::vector<int>& qualities) {
    ShowPage<AwardPop>(true, [&](AwardPop&) {
        if (AwardPop* pop = GetPage<AwardPop>(true)) pop->SetData(ids, counts, qualities);
    });
}

void UIManager::ShowMoneyEffect(ConsumeType type, int count) {
    TopBar* bar = topbar_.TryGet();
    // The bar is known only after ShowTopBar or RefreshTopBar has run; before that, or while it is
    // hidden, no icons fly.
    if (count == 0 || !bar || !bar->IsShown()) return;
    bar->ShowMoneyEffect(type, count);
}

// Each true answer uses up one entry; false means that none was left.
bool UIManager::PopAwardShow() {
    if (awardPopOpen_.empty()) return false;
    awardPopOpen_.pop_back();
    return true;
}

RoleDialogue* UIManager::ShowDialogue(UIPoolRoot root, int tag, int index, float time) {
    UIPool* pool = uiPool.TryGet();
    if (!pool) return nullptr;
    // Without a marked dialogue position the box is placed at the origin.
    const Vec3 at = pool->dialoguePos ? pool->dialoguePos->LocalPosition() : Vec3(0);
    RoleDialogue* box = pool->SetUIPool<RoleDialogue>(root, true, at);
    if (box) box->Init(tag, index, time);
    return box;
}

// The result is null without a pool or when the pool gives no flag, so callers have to check it.
EnemyFlagEffect* UIManager::ShowEnemyFlag(SceneObject& anchor) {
    UIPool* pool = uiPool.TryGet();
    EnemyFlagEffect* flag = pool ? pool->SetUIPool<EnemyFlagEffect>(UIPoolRoot::FightingRoot, false) : nullptr;
    if (flag) flag->Init(anchor);
    return flag;
}

void UIManager::SetGameOver(bool isSuccess, bool isCanRelive) {
    // Reaches only a fighting page that already exists; none is made just to end the game.
    if (FightingPage* page = GetPage<FightingPage>()) page->SetGameOver(isSuccess, isCanRelive);
}

ITask* UIManager::GetFightingTask() {
    return GetPage<FightingPage>();
}

IGameUI* UIManager::GetFightUI() {
    FightingDataManager* fight = FightingDataManager::Instance();
    // PVP has its own page; in any other case, also without fight data, the ordinary fighting page
    // is the answer. Either can be null if it was not made yet.
    if (fight && fight->fightType == FightType::PVP) return GetPage<PVPFightingPage>();
    return GetPage<FightingPage>();
}

}  // namespace mortwake
