#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_page.h"
#include "app/singleton.h"
#include "engine/core/action.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace mortwake {

class BoxData;
class Camera;
class ConsumeData;
class EnemyFlagEffect;
class EventSystem;
class IGameUI;
class ITask;
class LoadingPage;
class StoreData;
enum class ConsumeType;
class TopBar;
class UIPool;
class RoleDialogue;
enum class UIPoolRoot;

/// Where JumpPage leads; the values are stored in task and achievement rows.
enum class GoToPageType {
    MainPage = 1,
    MapPage = 2,
    WeaponPage = 3,
    TalentPage = 4,
    ShopPageCoin = 5,
    ShopPageGift = 6,
    ShopBoxPage = 7,
    ShopGiftPage = 8,
    WatchVideo = 9,
    WatchVideo2 = 10,
    BossChallenge = 11,
    DailyChallenge = 12,
    MaterialGift = 13,
    ShopPageRandom = 14,
    NUM = 15,
};

/// Owns every menu page and pop-up: makes each from "UI/UIPage/" + its class name on first use and keeps it, holds
/// the stack of full-screen pages, the queue of pop-ups (one on screen at a time) and the system pop-ups, routes
/// Escape to the current page, and offers the shortcuts the game opens pages with.
class UIManager : public Singleton<UIManager> {
public:
    static constexpr const char* UIPageURL = "UI/UIPage/";
    using PageAction = std::function<void(GamePage&)>;

    std::vector<Ref<SceneObject>> PagesRoot;  ///< By UIPageType.
    Ref<Camera> UICamera;
    Ref<UIPool> uiPool;
    bool isClickBtn = true;  ///< Set whenever a page shows; the map tells page clicks from drags with it.
    bool isCanBack = true;   ///< Escape works only while set.

    void Init() override;
    /// The event system of the interface, which the tutorial switches off and on.
    EventSystem& UIEventSystem() const;

    // Making and finding pages; T is a GamePage class.
    template <typename T>
    T* ShowPage(bool isSystem = false, const std::function<void(T&)>& action = {});
    template <typename T>
    T* GetPage(bool isSystem = false) {
        return dynamic_cast<T*>(GetPage(ClassName<T>(), isSystem));
    }
    template <typename T>
    T* CreatPage() {
        return dynamic_cast<T*>(CreatPage(ClassName<T>()));
    }
    /// True when page T does not exist or is not shown.
    template <typename T>
    bool CheckPage() {
        GamePage* page = GetPage(ClassName<T>(), false);
        return !page || !page->IsShown();
    }
    /// The same by class name, for pages whose class lives elsewhere.
    GamePage* ShowPage(std::string_view name, bool isSystem, const PageAction& action = {});
    GamePage* GetPage(std::string_view name, bool isSystem);
    GamePage* CreatPage(std::string_view name);
    /// Whether page `name` can be made: its class is described and its template exists. Controls that lead to a
    /// page not yet in do nothing rather than hide their own page.
    static bool HasPage(std::string_view name);
    /// The start component's debug path: makes the page at the origin of its root, whatever its kind, and shows it.
    void TestShowPage(std::string_view pagename);

    // Stack and queue.
    void SetCurrentPage(GamePage* page);
    GamePage* CurrentPage() const { return currentPage_.TryGet(); }
    void PushMainPage(GamePage* page);
    void PushWindow(GamePage* page);
    void PushPage(GamePage* page);
    void PopMainPage();
    void PopWindow();
    void PopPage(GamePage* page);
    void ClosePage(GamePage* page);
    /// Shows the queue's head again, else the stack's top.
    void OpenLastPage();
    /// After a full-screen page closed under black: brings up what lies below and makes sure the screen fades out.
    void ShowUnderBlack();
    GamePage* StackTop() const;
    GamePage* WindowHead() const;
    bool QueueHolds(const GamePage& page) const;
    int StackSize() const { return static_cast<int>(pageStack_.size()); }
    int QueueSize() const { return static_cast<int>(windowQueue_.size()); }
    const std::vector<Ref<GamePage>>& SystemPopups() const { return systemPopupList_; }

    /// The back action of the current page, else of the queue's head, else of the stack's top.
    void OnBack();

    // Preloading.
    void ReCreateMainPage();
    /// Takes the preloaded menu pages off every list and destroys them.
    void DestroyMainPage();
    const std::vector<Ref<GamePage>>& PreloadPages() const { return preloadPage_; }

    // Shortcuts.
    /// A floating tip with the text of key `str`.
    void ShowTip(std::string_view str);
    /// The message box; a second message waits until the first closes.
    void ShowMessagePop(std::string_view str, Action<> confirmBack = {});
    /// Fades to black (calling back once black) or out (calling back once the panel closed; time 0: its own).
    void ShowBlackPanel(bool isFade, std::string_view key, Action<> callback, float time);
    /// Black with the text for `stayTime` seconds, then fading out.
    void ShowBlackPanelStay(std::string_view key, float stayTime);
    void ShowTopBar(bool isShow, bool isShowBack);
    void RefreshTopBar();
    TopBar* Topbar() const { return topbar_.TryGet(); }
    void ShowLackOfDebris(int itemid);
    void ShowWaitPop(bool isShow);
    /// Hides the current page and shows the target; a target that shows nothing leaves the current page up.
    void JumpPage(GoToPageType pageType);
    /// Removes a pending award opening; false when none waits.
    bool PopAwardShow();
    /// Ends the battle on the fighting page, when it exists.
    void SetGameOver(bool isSuccess, bool isCanRelive);
    /// The fighting page's task views, or nullptr when the page was never made.
    ITask* GetFightingTask();
    /// The heads-up page of the battle being played (the versus page in a versus battle), or nullptr.
    IGameUI* GetFightUI();
    /// Shows the loading page, which runs `openPage` once a move back to the menu has ended.
    LoadingPage* ShowLoadingPage(Action<> openPage);
    /// The award pop-up over everything, for items already given: reward texts ("id_count"), one item, or
    /// parallel lists (quality 0: the item's own).
    void ShowAward(const std::vector<std::string>& itemstring);
    void ShowAward(int id, int count, int quailty);
    void ShowAward(const std::vector<int>& ids, const std::vector<int>& counts);
    void ShowAward(const std::vector<int>& ids, const std::vector<int>& counts, const std::vector<int>& qualities);
    /// The top bar's flight of `count` of a currency into its counter; nothing for 0 or without a shown bar.
    void ShowMoneyEffect(ConsumeType type, int count);
    /// The shortage path: the lack-of-money pop-up for revive coins; for any other currency a tip, then for coins
    /// and diamonds the advert tip while today's videos last and the rating offers no pack. `num` is the amount
    /// wanted, cut to a whole number.
    void ShowLackOfMoney(ConsumeType type, float num, Action<bool> buyBack = {}, Action<> refresh = {});
    /// The weapon page (made and shown first when it does not exist) on its upgrade tab's list, warning that the
    /// next stage wants `_fightPower`.
    void ShowWarnGunPage(int _fightPower);
    /// The dialogue box at the pool's dialogue anchor, starting dialogue `tag` at line `index`, each line staying
    /// `time` seconds. The one box is reused, so a new dialogue replaces the one on screen.
    RoleDialogue* ShowDialogue(UIPoolRoot root, int tag, int index, float time);
    /// The store page on a tab (a StorePageType value).
    void ShowStore(int tab);
    /// One store row as an offer; nothing while the tutorial veil is up or once the row's buy limit is used up.
    /// A pushed offer closed without buying lowers the player's rating.
    void ShowRecommendPop(StoreData* data, bool isPush);
    /// A video for coins or diamonds (-1: either, by chance) when one is ready.
    void ShowAdsRecommend(int id);
    /// The opening page of a box whose cards were already given: the gold box's page for 11016, else the
    /// three-card one; `again` is the page's open-again action.
    void ShowBoxRewards(const std::vector<BoxData*>& boxs, ConsumeData* boxdata, Action<> again);
    /// The confirm-purchase pop-up: `num` of item `getID` for `priceNum` of a currency; `callback` hears success.
    void ShowStorePop(int getID, int num, ConsumeType consumType, int priceNum, Action<bool> callback);
    /// A marker from the interface pool's fighting root that follows `anchor`, an armed enemy; nullptr without a pool.
    EnemyFlagEffect* ShowEnemyFlag(SceneObject& anchor);

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    template <typename T>
    static std::string ClassName() {
        return Types::Of<T>()->Name();
    }
    SceneObject* Root(UIPageType type) const;
    Routine InitPreloaded();

    std::vector<Ref<GamePage>> pageStack_;   // top at the back
    std::deque<Ref<GamePage>> windowQueue_;  // head at the front
    std::vector<Ref<GamePage>> systemPopupList_;
    std::map<std::string, Ref<GamePage>, std::less<>> pageDic_;
    std::vector<Ref<GamePage>> preloadPage_;
    std::vector<Action<>> awardPopOpen_;
    Ref<GamePage> currentPage_;
    Ref<TopBar> topbar_;
    bool isInit_ = false;
};

template <typename T>
T* UIManager::ShowPage(bool isSystem, const std::function<void(T&)>& action) {
    PageAction erased;
    if (action) {
        erased = [&action](GamePage& page) {
            if (T* typed = dynamic_cast<T*>(&page)) action(*typed);
        };
    }
    return dynamic_cast<T*>(ShowPage(ClassName<T>(), isSystem, erased));
}

}  // namespace mortwake
