#include "driver/page_tour.h"

#include <fmt/format.h>

#include "app/black_panel.h"
#include "app/language_manager.h"
#include "app/message_pop.h"
#include "app/top_bar.h"
#include "app/ui_manager.h"
#include "app/ui_start.h"
#include "app/ui_text.h"
#include "app/wait_pop.h"
#include "armoury/ui_gun_scene.h"
#include "armoury/ui_scenes_control.h"
#include "battle_ui/fighting_page.h"
#include "battle_ui/game_over_page.h"
#include "battle_ui/guide_manager.h"
#include "battle_ui/hurt_enemy_warn.h"
#include "battle_ui/pause_pop.h"
#include "battle_ui/relive_page.h"
#include "battle_ui/settle_page.h"
#include "battle_ui/teach_object.h"
#include "battle_ui/teach_page.h"
#include "data/items/consume_data_system.h"
#include "data/player/player_data.h"
#include "data/player/player_data_system.h"
#include "data/stages/stage_data_system.h"
#include "data/store/store_data.h"
#include "data/store/store_data_system.h"
#include "data/weapon/weapon_data_system.h"
#include "desktop/system_fonts.h"
#include "desktop/widgets.h"
#include "driver/driver.h"
#include "engine/core/text.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/font.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_image.h"
#include "menu/main/main_page.h"
#include "menu/map/map_page.h"
#include "menu/map/sp_stage_child.h"
#include "menu/map/stage_child.h"
#include "menu/rewards/award_pop.h"
#include "menu/store/box_item.h"
#include "menu/store/energy_pop.h"
#include "menu/store/lack_of_money_pop.h"
#include "menu/store/open_box_page.h"
#include "menu/store/open_gold_box_page.h"
#include "menu/store/recommend_gift_pop.h"
#include "menu/store/recommend_video_gift_pop.h"
#include "menu/store/store_des_pop.h"
#include "menu/store/store_item_pop.h"
#include "menu/store/store_page.h"
#include "menu/store/wait_format_pop.h"
#include "stage/fighting_data_manager.h"
#include "stage/loading_page.h"

namespace mortwake {
namespace {

/// Seconds the start may take before the tour gives up on it.
constexpr double kStartLimit = 20;
/// The text key of stage 1-1's task.
constexpr const char* kFirstTaskTitle = "TASK_CLEAR_STREET";
/// Pixels a control may stick out of the screen before it counts as off it (rounding of the layout).
constexpr float kScreenSlack = 1;
/// A stage of chapter 2 past every side mode's opening stage.
constexpr int kSideModesStage = 13;

UIManager& Pages() {
    return *UIManager::Instance();
}

/// The pages of the shell, each brought up as the game brings it up.
std::vector<PageTour::Stop> ShellStops() {
    return {
        {"TopBar", [](Driver&) { Pages().ShowTopBar(true, true); }, [](Driver&) { Pages().ShowTopBar(false, false); }},
        {"MessagePop", [](Driver&) { Pages().ShowMessagePop("BUY_FAILED", {}); },
         [](Driver&) {
             if (auto* pop = Pages().GetPage<MessagePop>(false)) pop->Close();
         }},
        {"MessagePopConfirm",
         [](Driver& driver) {
             Pages().ShowMessagePop("WATCH_FAILED", {&driver.GetWorld().CreateObject("Asker"), [] {}});
         },
         [](Driver&) {
             if (auto* pop = Pages().GetPage<MessagePop>(false)) pop->Close();
         }},
        {"BlackPanel", [](Driver&) { Pages().ShowBlackPanelStay("LOADING", 3); },
         [](Driver& driver) { driver.Wait(4); }},
        {"WaitPop", [](Driver&) { Pages().ShowWaitPop(true); }, [](Driver&) { Pages().ShowWaitPop(false); }},
        {"LoadingPage",
         [](Driver&) {
             if (LoadingPage* page = Pages().ShowPage<LoadingPage>()) page->SetLoadingBar(42);
         },
         [](Driver&) {
             if (auto* page = Pages().GetPage<LoadingPage>()) page->Close();
         }},
        {"UITip",
         [](Driver& driver) {
             Pages().ShowTip("BUY_FAILED");
             driver.Wait(0.3);
         },
         [](Driver& driver) { driver.Wait(2); }},
    };
}

/// The pages at the end of a battle and the pause, over the first stage as a battle would leave it.
std::vector<PageTour::Stop> ResultStops() {
    auto firstStage = [] {
        FightingDataManager* battle = FightingDataManager::Instance();
        if (StageData* stage = StageDataSystem::GetData(1); battle && stage) battle->StageInit(*stage);
    };
    auto gameOver = [firstStage](bool won) {
        return [firstStage, won](Driver&) {
            firstStage();
            Pages().ShowPage<GameOverPage>(false, [won](GameOverPage& page) { page.SetSuccess(won); });
        };
    };
    auto close = [](const char* name) {
        return [name](Driver&) {
            if (GamePage* page = Pages().GetPage(name, false)) page->Close();
        };
    };
    return {
        {"RelivePage", [](Driver&) { Pages().ShowPage<RelivePage>(); }, close("RelivePage")},
        {"GameOverPage_Lost", gameOver(false), close("GameOverPage")},
        {"GameOverPage_Won", gameOver(true), close("GameOverPage")},
        {"SettlePage",
         [](Driver& driver) {
             Pages().ShowPage<SettlePage>();
             driver.Wait(1.5);  // past the targets' reveal
         },
         close("SettlePage")},
        {"PausePop",
         [firstStage](Driver&) {
             firstStage();
             Pages().ShowPage<PausePop>();
         },
         close("PausePop")},
    };
}

/// The battle's heads-up page in its two firing layouts and at the scope, with a task, a boss and the signs of a
/// fight on it.
std::vector<PageTour::Stop> BattleStops() {
    auto open = [](FightingPageType layout) {
        return [layout](Driver&) {
            // A battle's page stands alone over the street; the menu's pages are hidden meanwhile.
            if (GamePage* main = Pages().GetPage("MainPage", false)) main->Hide();
            FightingPage* page =
                Pages().ShowPage<FightingPage>(false, [](FightingPage& shown) { shown.GameStartShow(); });
            page->ChangeModel(layout);
            page->weaponCapacity = 30;
            page->RefreshBulletNum(18, 120);
            if (layout == FightingPageType::NormalHandle) {
                // The first stage's task title, which comes with the stage's level record.
                if (LanguageManager::CheckLanguage(kFirstTaskTitle)) page->ShowTaskDescription(kFirstTaskTitle, "");
                page->RefreshTaskInfo(static_cast<TaskType>(4), 3, 10);
                page->SetCountdown(true, 95);
                page->ShowTaskSlider(true, 0.3f);
                page->ShowCommandButton(true, "OPEN", {});
                page->SetTestBtn(true);
            } else {
                page->SetBossAndTask(true, 3);
                page->SetBossHp(62, 100);
                page->SetBossEnergyHp(1, 40, 100);
                page->HandleMessage(GameMessageType::StartReload);
                page->ShowOperationSlider(true, 0.6f);
            }
            if (HurtEnemyWarn* warn = page->enemyHurtWarn.TryGet()) warn->SetPos({-3, 0, 1});
            page->ShowWarnEnemy({{4, 0, -3}, {-5, 0, -1}});
        };
    };
    auto close = [](Driver&) {
        if (auto* page = Pages().GetPage<FightingPage>(false)) page->Close();
    };
    return {{"FightingPage", open(FightingPageType::NormalHandle), close},
            {"FightingPageAuto", open(FightingPageType::NormalAuto), close},
            {"FightingPageSniper", open(FightingPageType::Sniper), close}};
}

/// The first stage's lessons over the battle page: the move lesson's overlay, and the veil of the first reload.
std::vector<PageTour::Stop> TeachStops() {
    auto openFight = [] {
        if (GamePage* main = Pages().GetPage("MainPage", false)) main->Hide();
        FightingPage* page = Pages().ShowPage<FightingPage>(false, [](FightingPage& shown) { shown.GameStartShow(); });
        page->ChangeModel(FightingPageType::NormalHandle);
        return page;
    };
    auto close = [](Driver&) {
        if (GuideManager* guide = GuideManager::Self()) {
            if (TeachObject* lesson = guide->CurTeachObject()) lesson->OnTeachBtnClicked();
        }
        if (auto* page = Pages().GetPage<FightingPage>(false)) page->Close();
    };
    return {{"TeachPage",
             [openFight](Driver&) {
                 openFight();
                 if (TeachPage* lesson = Pages().ShowPage<TeachPage>()) lesson->SetTeach(GameTeachType::MOVE);
             },
             close},
            {"TeachVeil",
             [openFight](Driver&) {
                 FightingPage* page = openFight();
                 if (GuideManager* guide = GuideManager::Self()) guide->SetTeachStep(TeachStep::FirstFight_1);
                 // The reload sign shows at the first reload, which a battle without its scene never starts.
                 if (SceneObject* sign = page->Owner().Find("ReloadTip")) sign->SetActive(true);
             },
             close}};
}

/// A story stage of chapter 3, and the progress the tour had before it went there.
constexpr int kChapterThreeStage = 21;
int savedProgress = 0;

/// The menu's 3D backdrops, each as the page that owns it asks for it.
std::vector<PageTour::Stop> BackdropStops() {
    auto backdrop = [](UIScenesType type) {
        return [type](Driver& driver) {
            if (UIScenesControl* scenes = UIScenesControl::Instance()) scenes->SetScenes(type);
            driver.Wait(1.5);  // past the black panel's fade and the showrooms' tweens
        };
    };
    auto none = [](Driver&) {
        if (UIScenesControl* scenes = UIScenesControl::Instance()) scenes->SetScenes(UIScenesType::None);
    };
    return {
        {"Backdrop_Main", backdrop(UIScenesType::Main), none},
        {"Backdrop_Main_Chapter3",
         [backdrop](Driver& driver) {
             // Later in the story the other roles wait beside the chosen one, and the girl with her dog is there.
             PlayerData& player = PlayerDataSystem::Player();
             savedProgress = player.passStageID;
             player.passStageID = kChapterThreeStage;
             backdrop(UIScenesType::Main)(driver);
         },
         [none](Driver& driver) {
             PlayerDataSystem::Player().passStageID = savedProgress;
             none(driver);
         }},
        {"Backdrop_Role", backdrop(UIScenesType::Role), none},
        {"Backdrop_Gun",
         [](Driver& driver) {
             UIScenesControl* scenes = UIScenesControl::Instance();
             if (!scenes || !scenes->gunScene) return;
             scenes->SetScenes(UIScenesType::Gun);
             scenes->gunScene->SelectGun(WeaponDataSystem::GetData("Gun_AWM"));
             scenes->gunScene->ChangeShow(WeaponPageType::GunInfo);
             driver.Wait(1.5);
         },
         none},
    };
}

/// Seconds the way back to the menu may take.
constexpr double kMenuLimit = 20;

/// A new player starts in the first stage; the tour leaves it for the menu as the loading page does after a
/// battle, and waits until the main page is up over its backdrops.
void EnterMenu(Driver& driver) {
    auto inMenu = [] {
        auto* main = Pages().GetPage<MainPage>(false);
        return UIScenesControl::Instance() && main && main->IsShown();
    };
    if (!inMenu()) {
        // The battle's own ways out close its page before they leave.
        if (GamePage* fight = Pages().GetPage("FightingPage", false)) fight->Close();
        auto openMain = Action<>::Static([] { Pages().ShowPage("MainPage", false); });
        if (LoadingPage* loading = Pages().ShowLoadingPage(openMain)) loading->BackToUI();
    }
    for (double waited = 0; !inMenu() && waited < kMenuLimit; waited += 0.5) driver.Wait(0.5);
}

/// Closes every shown shortage pop-up at once, past its video step.
std::function<void(Driver&)> CloseLackOfMoney() {
    return [](Driver& driver) {
        for (const auto& entry : Pages().SystemPopups()) {
            auto* pop = dynamic_cast<LackOfMoneyPop*>(entry.TryGet());
            if (pop && pop->IsShown()) pop->GamePage::Close();
        }
        driver.Step();
    };
}

/// The menu's pages, each reached as a player reaches it: the main page is up once back from the first stage, the
/// map opens from its campaign button and goes back with Back, and an award lists what was given.
std::vector<PageTour::Stop> MenuStops() {
    return {
        {"MainPage",
         [](Driver& driver) {
             EnterMenu(driver);
             driver.Wait(1);
         },
         [](Driver&) {}},
        {"MapPage",
         [](Driver& driver) {
             if (auto* main = Pages().GetPage<MainPage>(false)) main->MapBtnClick();
             driver.Wait(2);
         },
         [](Driver& driver) {
             if (auto* map = Pages().GetPage<MapPage>(false)) map->OnBack();
             driver.Wait(2);
         }},
        {"AwardPop",
         [](Driver&) {
             Pages().ShowAward({11003, 11004, 11005, 12001}, {240, 20, 5, 1});
         },
         [](Driver& driver) {
             for (const auto& entry : Pages().SystemPopups())
                 if (auto* award = dynamic_cast<AwardPop*>(entry.TryGet()); award && award->IsShown()) award->Close();
             driver.Step();
         }},
        {"EnergyPop", [](Driver&) { Pages().ShowPage<EnergyPop>(); },
         [](Driver&) {
             if (auto* pop = Pages().GetPage<EnergyPop>(false)) pop->Close();
         }},
        // The revive page's shortage: the pack of revive coins, without a video.
        {"LackOfMoneyPop", [](Driver&) { Pages().ShowLackOfMoney(ConsumeType::ReliveCoin, 1, {}, {}); },
         CloseLackOfMoney()},
        // A coin shortage after its first close: the video alternative.
        {"LackOfMoneyPop_Video",
         [](Driver& driver) {
             const int wanted = ConsumeDataSystem::GetCount(ConsumeType::Coin) + 5000;
             LackOfMoneyPop* pop = Pages().ShowPage<LackOfMoneyPop>(
                 true, [wanted](LackOfMoneyPop& shown) { shown.SetBuyType(ConsumeType::Coin, wanted, {}, {}); });
             if (pop) pop->Close();
             driver.Wait(0.5);  // the panel grows in
         },
         CloseLackOfMoney()},
        // A player in chapter 2 meets every side-mode entrance on the map.
        {"MapPage_SideModes",
         [](Driver& driver) {
             StageDataSystem::PassToMission(kSideModesStage);
             if (auto* main = Pages().GetPage<MainPage>(false)) main->MapBtnClick();
             driver.Wait(2);
         },
         [](Driver& driver) {
             if (auto* map = Pages().GetPage<MapPage>(false)) map->OnBack();
             driver.Wait(2);
         }},
    };
}

/// The part of `rect` (screen pixels) that the masks above `object` let show; nothing when they hide all of it.
std::optional<std::pair<Vec2, Vec2>> ClipToMasks(const SceneObject& object, std::pair<Vec2, Vec2> rect) {
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (!above->GetComponent<Mask>()) continue;
        auto window = Widgets::ScreenRect(*above);
        if (!window) continue;
        rect.first = glm::max(rect.first, window->first);
        rect.second = glm::min(rect.second, window->second);
        if (rect.second.x <= rect.first.x || rect.second.y <= rect.first.y) return std::nullopt;
    }
    return rect;
}

/// The store on each of its tabs, its pop-ups and the opening of a wooden and a gold box with every card turned.
std::vector<PageTour::Stop> StoreStops() {
    auto tab = [](StorePageType type) {
        return [type](Driver& driver) {
            Pages().ShowStore(static_cast<int>(type));
            driver.Wait(0.6);
        };
    };
    auto none = [](Driver&) {};
    auto leaveStore = [](Driver& driver) {
        if (auto* store = Pages().GetPage<StorePage>(false)) store->OnBack();
        driver.Wait(1);
    };
    auto closePop = [](std::string name) {
        return [name](Driver& driver) {
            if (GamePage* pop = Pages().GetPage(name, false)) pop->OnBack();
            driver.Step();
        };
    };
    auto openBox = [](ConsumeType box, std::string item, bool whileDealing = false) {
        return [box, item, whileDealing](Driver& driver) {
            if (ConsumeData* owned = ConsumeDataSystem::GetData(box)) owned->Add(2);
            if (auto* main = Pages().GetPage<MainPage>(false)) main->ShopClick();
            Pages().ShowStore(static_cast<int>(StorePageType::Box));
            driver.Wait(0.5);
            StorePage* store = Pages().GetPage<StorePage>(false);
            SceneObject* found = store ? store->Owner().Find("Panels/Box/Boxes/" + item) : nullptr;
            if (auto* boxItem = found ? found->GetComponent<BoxItem>() : nullptr) boxItem->OpenBox();
            if (whileDealing) {
                driver.Wait(0.85);  // the box open, the cards flying out of it
                return;
            }
            driver.Wait(2.5);  // the box flies in and opens, the cards fly out
            for (const char* name : {"OpenBoxPage", "OpenGoldBoxPage"})
                if (auto* page = dynamic_cast<BoxOpeningPage*>(Pages().GetPage(name, false)); page && page->IsShown())
                    page->SetAllClick();
            driver.Wait(2);
        };
    };
    auto closeBox = [](Driver& driver) {
        driver.Wait(2);
        for (const char* name : {"OpenBoxPage", "OpenGoldBoxPage"})
            if (auto* page = dynamic_cast<BoxOpeningPage*>(Pages().GetPage(name, false)); page && page->IsShown())
                page->SetAllClick();
        driver.Wait(2);
        for (const char* name : {"OpenBoxPage", "OpenGoldBoxPage"})
            if (GamePage* page = Pages().GetPage(name, false); page && page->IsShown()) page->Close();
        driver.Wait(0.6);
        if (auto* store = Pages().GetPage<StorePage>(false)) store->OnBack();
        driver.Wait(1);
    };
    return {
        // The main page's store button opens the featured tab.
        {"StorePage_Recommend",
         [](Driver& driver) {
             if (auto* main = Pages().GetPage<MainPage>(false)) main->ShopClick();
             driver.Wait(0.6);
         },
         none},
        {"StorePage_Box", tab(StorePageType::Box), none},
        {"StorePage_Gift", tab(StorePageType::Gift), none},
        {"StorePage_Coin", tab(StorePageType::Coin), none},
        {"StorePage_Diamond", tab(StorePageType::Diamond), none},
        {"StorePage_Random", tab(StorePageType::RandomStore), none},
        {"StoreItemPop",
         [](Driver&) {
             Pages().ShowStorePop(static_cast<int>(ConsumeType::PVPTicket), 1, ConsumeType::Diamond, 2, {});
         },
         closePop("StoreItemPop")},
        {"StoreDesPop",
         [](Driver&) {
             StoreData* row = StoreDataSystem::GetData(StorePage::kBoxGift);
             Pages().ShowPage<StoreDesPop>(false, [row](StoreDesPop& pop) { pop.ShowDes(row); });
         },
         closePop("StoreDesPop")},
        {"WaitFormatPop",
         [](Driver&) { Pages().ShowPage<WaitFormatPop>(false, [](WaitFormatPop& pop) { pop.SetTime(30, {}); }); },
         [](Driver& driver) {
             if (auto* pop = Pages().GetPage<WaitFormatPop>(false)) pop->Close();
             driver.Step();
         }},
        {"RecommendGiftPop",
         [](Driver&) { Pages().ShowRecommendPop(StoreDataSystem::GetData(RecommendGiftPop::kScaledCoinRow), false); },
         closePop("RecommendGiftPop")},
        {"RecommendVideoGiftPop",
         [](Driver&) {
             Pages().ShowPage<RecommendVideoGiftPop>(false, [](RecommendVideoGiftPop& pop) { pop.Init(26016, 0); });
         },
         [closePop, leaveStore](Driver& driver) {
             closePop("RecommendVideoGiftPop")(driver);
             leaveStore(driver);
         }},
        {"OpenBoxPage", openBox(ConsumeType::WoodenBox, "Wooden"), closeBox},
        {"OpenGoldBoxPage_Dealing", openBox(ConsumeType::GoldBox, "Gold", true), closeBox},
        {"OpenGoldBoxPage", openBox(ConsumeType::GoldBox, "Gold"), closeBox},
    };
}

}  // namespace

void PageTour::Check(const std::string& page, SceneObject& object) {
    if (!object.ActiveInHierarchy()) return;
    auto fail = [&](const std::string& what) {
        errors_.push_back(fmt::format("{}: {}: {}", page, object.Path(), what));
    };
    if (const auto* localised = object.GetComponent<UIText>()) {
        if (!localised->key.empty() && !LanguageManager::CheckLanguage(localised->key))
            fail(fmt::format("untranslated key \"{}\"", localised->key));
    }
    if (auto* label = object.GetComponent<Label>(); label && label->Enabled()) {
        label->Mesh();  // sets the text now, also on frames that nothing draws
        auto font = label->UsedFont();
        if (!font) {
            fail("no font");
        } else {
            for (char32_t code : text::CodePoints(label->text)) {
                if (code != '\n' && code != ' ' && !font->HasGlyph(code)) {
                    fail(fmt::format("no glyph U+{:04X} in \"{}\"", static_cast<uint32_t>(code), label->text));
                    break;
                }
            }
            if (label->Layout().Overflows()) fail(fmt::format("\"{}\" overflows its box", label->text));
        }
    }
    if (const auto* image = object.GetComponent<UiImage>(); image && image->Enabled()) {
        if (image->sprite && !image->sprite->texture) fail("a sprite without a picture");
        if (!image->sprite && image->look.type != ImageType::Simple) fail("a sliced image without a sprite");
    }
    // Widgets riding the 3D map leave the screen as the map scrolls; a drag brings them back. So do the rows of a
    // scroll list and the cards of a carousel that lie wholly outside the mask that clips them.
    const bool ridesTheMap = object.GetComponentInParent<StageChild>() || object.GetComponentInParent<SpStageChild>();
    if (const auto* control = object.GetComponent<Selectable>(); control && control->Enabled() && !ridesTheMap) {
        auto rect = Widgets::ScreenRect(object);
        if (rect) rect = ClipToMasks(object, *rect);
        if (rect) {
            Vec2 screen = Application::ScreenSize();
            if (rect->first.x < -kScreenSlack || rect->first.y < -kScreenSlack ||
                rect->second.x > screen.x + kScreenSlack || rect->second.y > screen.y + kScreenSlack)
                fail(fmt::format("off the screen at {:.0f},{:.0f} to {:.0f},{:.0f}", rect->first.x, rect->first.y,
                                 rect->second.x, rect->second.y));
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i) Check(page, *object.Child(i));
}

void PageTour::CheckAll(Driver& driver, const std::string& page) {
    for (const auto& root : driver.GetWorld().Roots()) Check(page, *root);
}

bool PageTour::Run(Driver& driver, int language) {
    SystemFonts::Use();
    if (Preferences* store = Preferences::Current()) store->SetInt(LanguageManager::kLanguageKey, language);
    UIStart::SetSwitches({.skipIntro = true});
    // A player past the first stage starts in the menu, whose pages and backdrops the tour visits; a new one would
    // go straight into the battle.
    if (StageData* second = StageDataSystem::GetStoryData(1, 2)) PlayerDataSystem::Player().passStageID = second->id;
    if (!Scenes::Load(UIStart::kStartScene)) {
        errors_.push_back("no start scene");
        return false;
    }
    std::string error;
    driver.Wait(1);  // past the cover that the start lifts before the loading bar runs
    if (!driver.Shot(fmt::format("{:02}_Start", pages_), &error)) errors_.push_back(error);
    CheckAll(driver, "Start");
    ++pages_;

    double waited = 0;
    while (driver.GetWorld().FindComponent<UIStart>(true) && waited < kStartLimit) {
        driver.Wait(0.5);
        waited += 0.5;
    }
    if (driver.GetWorld().FindComponent<UIStart>(true)) {
        errors_.push_back("the start did not finish");
        return false;
    }
    std::vector<Stop> stops = ShellStops();
    // The menu's pages lead into the menu scene, whose backdrops come after them.
    for (Stop& stop : MenuStops()) stops.push_back(std::move(stop));
    for (Stop& stop : StoreStops()) stops.push_back(std::move(stop));
    for (Stop& stop : BackdropStops()) stops.push_back(std::move(stop));
    for (Stop& stop : BattleStops()) stops.push_back(std::move(stop));
    for (Stop& stop : TeachStops()) stops.push_back(std::move(stop));
    for (Stop& stop : ResultStops()) stops.push_back(std::move(stop));
    for (const Stop& stop : stops) {
        stop.open(driver);
        driver.Wait(0.6);  // past the fades that bring pages in
        if (!driver.Shot(fmt::format("{:02}_{}", pages_, stop.name), &error)) errors_.push_back(error);
        CheckAll(driver, stop.name);
        ++pages_;
        stop.close(driver);
        driver.Step();
    }
    return true;
}

}  // namespace mortwake
