#include "driver/page_tour.h"

#include <fmt/format.h>

#include "app/black_panel.h"
#include "app/language_manager.h"
#include "app/message_pop.h"
#include "app/top_bar.h"
#include "app/ui_manager.h"
#include "app/ui_pool.h"
#include "app/ui_start.h"
#include "app/ui_text.h"
#include "app/wait_pop.h"
#include "armoury/equipment/equipment_item.h"
#include "armoury/equipment/equipment_page.h"
#include "armoury/gun_show_camera.h"
#include "armoury/pet/pet_page.h"
#include "armoury/role/facade_item.h"
#include "armoury/role/role_choice_tag.h"
#include "armoury/role/role_facade_page.h"
#include "armoury/role/role_facade_panel.h"
#include "armoury/role/role_page.h"
#include "armoury/role/role_page_tag.h"
#include "armoury/role/talent_page.h"
#include "armoury/ui_gun_scene.h"
#include "armoury/ui_scenes_control.h"
#include "armoury/weapon/achieve_path_pop.h"
#include "armoury/weapon/advice_gun_tip.h"
#include "armoury/weapon/gun_info.h"
#include "armoury/weapon/gun_made_child.h"
#include "armoury/weapon/gun_page.h"
#include "armoury/weapon/gun_part_info.h"
#include "armoury/weapon/gun_skin_child.h"
#include "armoury/weapon/gun_skin_panel.h"
#include "armoury/weapon/weapon_attribute_up_panel.h"
#include "armoury/weapon/weapon_list_panel.h"
#include "armoury/weapon/weapon_made_panel.h"
#include "armoury/weapon/weapon_made_pop.h"
#include "armoury/weapon/weapon_page.h"
#include "armoury/weapon/weapon_refit_panel.h"
#include "armoury/weapon/weapon_star_up_pop.h"
#include "armoury/weapon/weapon_up_page.h"
#include "battle_ui/fighting_npc_hp_panel.h"
#include "battle_ui/fighting_page.h"
#include "battle_ui/game_over_page.h"
#include "battle_ui/guide_manager.h"
#include "battle_ui/hurt_enemy_warn.h"
#include "battle_ui/pause_pop.h"
#include "battle_ui/relive_page.h"
#include "battle_ui/settle_page.h"
#include "battle_ui/sniper_mode_control.h"
#include "battle_ui/teach_object.h"
#include "battle_ui/teach_page.h"
#include "data/data_manager.h"
#include "data/gear/equipment_data.h"
#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "data/items/debris_data.h"
#include "data/items/debris_system.h"
#include "data/player/player_data.h"
#include "data/player/player_data_system.h"
#include "data/pvp/pvp_store_system.h"
#include "data/role/role_facade_data.h"
#include "data/stages/stage_data_system.h"
#include "data/store/store_data.h"
#include "data/store/store_data_system.h"
#include "data/task/achievement_data.h"
#include "data/task/achievement_data_system.h"
#include "data/task/daily_task_data.h"
#include "data/task/daily_task_data_system.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_data_system.h"
#include "data/weapon/weapon_part_data.h"
#include "data/weapon/weapon_single_attribute.h"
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
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "menu/main/main_page.h"
#include "menu/map/map_page.h"
#include "menu/map/sp_stage_child.h"
#include "menu/map/stage_child.h"
#include "menu/map/stage_info.h"
#include "menu/modes/boss_challenge.h"
#include "menu/modes/boss_challenge_pop.h"
#include "menu/modes/unlimited_hunting.h"
#include "menu/modes/unlimited_hunting_pop.h"
#include "menu/pvp/pvp_fighting_page.h"
#include "menu/pvp/pvp_login_pop.h"
#include "menu/pvp/pvp_over_wait_pop.h"
#include "menu/pvp/pvp_settle_page.h"
#include "menu/pvp/pvp_store_pop.h"
#include "menu/rewards/achievement_pop.h"
#include "menu/rewards/activity_pop.h"
#include "menu/rewards/ads_task_pop.h"
#include "menu/rewards/ads_tip_pop.h"
#include "menu/rewards/award_pop.h"
#include "menu/rewards/daily_award_pop.h"
#include "menu/rewards/daily_task_pop.h"
#include "menu/rewards/luck_pop.h"
#include "menu/rewards/mail_page.h"
#include "menu/rewards/option_pop.h"
#include "menu/rewards/praise_pop.h"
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
#include "stage/box_lock_scenes.h"
#include "stage/door_color_lock_pop.h"
#include "stage/fighting_data_manager.h"
#include "stage/key_lock_pop.h"
#include "stage/loading_page.h"
#include "stage/open_box_lock_pop.h"
#include "stage/role_dialogue.h"
#include "stage/scene_npc.h"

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

/// Closes what the main page pushed on the player's return (a video task, an offer), which would otherwise stand
/// over the map and hold the next pop-up back in the queue.
void ClosePushedPopups(Driver& driver) {
    constexpr int kMostPushed = 8;
    for (int i = 0; i < kMostPushed; ++i) {
        GamePage* head = Pages().WindowHead();
        if (!head) break;
        head->Close();
    }
    // The video offer can outlive its place in the queue when a later pop-up's close took the head.
    if (GamePage* offer = Pages().GetPage("AdsTaskPop", false); offer && offer->IsShown()) offer->Close();
    driver.Step();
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

/// The stage's puzzles and its dialogue box, as a lock task, a chest and a plot open them.
std::vector<PageTour::Stop> StageStops() {
    return {
        {"KeyLockPop",
         [](Driver& driver) {
             if (KeyLockPop* pop = Pages().ShowPage<KeyLockPop>()) pop->SetInit(3, {});
             driver.Wait(0.6);  // the key settles back
         },
         [](Driver&) {
             if (auto* pop = Pages().GetPage<KeyLockPop>()) pop->Abandon();
         }},
        {"DoorColorLockPop", [](Driver&) { Pages().ShowPage<DoorColorLockPop>(); },
         [](Driver&) {
             if (auto* pop = Pages().GetPage<DoorColorLockPop>()) pop->Abandon();
         }},
        {"OpenBoxLockPop",
         [](Driver& driver) {
             Pages().ShowPage<OpenBoxLockPop>(false, [](OpenBoxLockPop& pop) { pop.SetPassword(3); });
             driver.Wait(0.4);
         },
         [](Driver&) {
             if (auto* pop = Pages().GetPage<OpenBoxLockPop>()) pop->Close();
             if (BoxLockScenes* scene = BoxLockScenes::Instance()) scene->Hide();
         }},
        {"RoleDialogue", [](Driver&) { Pages().ShowDialogue(UIPoolRoot::NormalRoot, 1, 0, 10); },
         [](Driver&) {
             if (UIPool* pool = Pages().uiPool.TryGet()) pool->HideUIPool<RoleDialogue>();
         }},
    };
}

/// The battle's heads-up page in its two firing layouts and at the scope, with a task, a boss and the signs of a
/// fight on it.
std::vector<PageTour::Stop> BattleStops() {
    auto open = [](FightingPageType layout) {
        return [layout](Driver& driver) {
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
                // An escorted character's bar, under the status and the targets.
                SceneObject& escort = driver.GetWorld().CreateObject("TourEscort");
                SceneNPC& npc = escort.AddComponent<SceneNPC>();
                npc.hp = npc.maxHp * 0.6f;
                page->ShowNpcHp(&npc, true, false);
                if (FightingNPCHpPanel* bars = page->npcHPPanel.TryGet()) bars->Refresh();
                page->SetCountdown(true, 95);
                page->ShowTaskSlider(true, 0.3f);
                // The command's first-use lesson has its veil; this stop shows the page itself.
                if (Preferences* store = Preferences::Current()) store->SetInt(GuideManager::kGetPropNumKey, 1);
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
    auto close = [](Driver& driver) {
        if (auto* page = Pages().GetPage<FightingPage>(false)) page->Close();
        if (SceneObject* escort = driver.GetWorld().Find("TourEscort")) Destroy(*escort);
    };
    // The scope raised two steps on a gun that zooms: the glass, the cross-hair and the first use's shoot hint.
    auto scope = [open](Driver& driver) {
        open(FightingPageType::Sniper)(driver);
        FightingPage* page = Pages().GetPage<FightingPage>(false);
        SniperModeControl* control = page ? page->sniperControl.TryGet() : nullptr;
        if (!control) return;
        for (const auto& row : WeaponDataSystem::WeaponDatas()) {
            if (row->GetAttribute(WeaponPropertyType::Zoom, -1, -1) < 2) continue;
            control->SetSniper(row.get());
            break;
        }
        if (Slider* zoom = control->sniperSlider.TryGet()) zoom->SetValue(2);
        driver.Wait(0.8);  // past the blink
    };
    return {{"FightingPage", open(FightingPageType::NormalHandle), close},
            {"FightingPageAuto", open(FightingPageType::NormalAuto), close},
            {"FightingPageSniper", open(FightingPageType::Sniper), close},
            {"FightingPageScope", scope, close}};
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

/// A story stage of chapter 2, where talents open and the second role can be bought.
constexpr int kChapterTwoStage = 13;

/// Goes back from a full-screen page of the armoury as its back button does, past the fade.
std::function<void(Driver&)> BackFrom(const char* name) {
    return [name](Driver& driver) {
        if (GamePage* page = Pages().GetPage(name, false); page && page->IsShown()) page->OnBack();
        driver.Wait(1.5);
    };
}

/// The role and talent pages, each reached as a player reaches it: from the main page's buttons.
std::vector<PageTour::Stop> RoleStops() {
    auto fromMain = [](void (MainPage::*open)()) {
        return [open](Driver& driver) {
            ClosePushedPopups(driver);
            if (auto* main = Pages().GetPage<MainPage>(false)) (main->*open)();
            driver.Wait(1.5);  // the fade to black and back
            std::string ignored;
            if (driver.GetWorld().Find("LocalAdvertCard")) driver.Tap("LocalAdvertCard/Skip", &ignored);
            driver.Wait(0.5);
        };
    };
    return {
        {"RoleFacadePage", fromMain(&MainPage::OpenRole), [](Driver&) {}},
        // A locked outfit tried on: its description, and the price under the grid.
        {"RoleFacadePage_Outfit",
         [](Driver& driver) {
             auto* page = Pages().GetPage<RoleFacadePage>(false);
             RoleFacadePanel* panel = page ? page->facadePanel.TryGet() : nullptr;
             if (!panel) return;
             for (const auto& entry : panel->facadeItemList) {
                 FacadeItem* item = entry.TryGet();
                 if (item && item->Owner().ActiveSelf() && !item->facadeData->saveData.isUnlock) {
                     item->ChoiceThis();
                     break;
                 }
             }
             driver.Wait(0.5);
         },
         [](Driver&) {}},
        // A locked role: its skills and the chapter it waits for.
        {"RoleFacadePage_LockedRole",
         [](Driver& driver) {
             auto* page = Pages().GetPage<RoleFacadePage>(false);
             if (page) page->roleTags.at(1)->OnClick();
             driver.Wait(0.5);
         },
         BackFrom("RoleFacadePage")},
        {"TalentPage",
         [fromMain](Driver& driver) {
             savedProgress = PlayerDataSystem::Player().passStageID;
             StageDataSystem::PassToMission(kChapterTwoStage);
             fromMain (&MainPage::TalentClick)(driver);
         },
         [](Driver&) {}},
        // A locked role on the talent page: its tree, and its price now that its chapter is reached.
        {"TalentPage_LockedRole",
         [](Driver& driver) {
             auto* page = Pages().GetPage<TalentPage>(false);
             if (page) page->roleTags.at(1)->OnClick();
             driver.Wait(0.5);
         },
         BackFrom("TalentPage")},
        // The earlier role page, which only the start's debug page opens.
        {"RolePage",
         [](Driver& driver) {
             if (auto* main = Pages().GetPage<MainPage>(false)) main->Hide();
             Pages().ShowPage("RolePage", false);
             driver.Wait(1);
         },
         [](Driver&) {}},
        {"RolePage_Talent",
         [](Driver& driver) {
             if (auto* page = Pages().GetPage<RolePage>(false); page && page->talentTag) page->talentTag->OnTap();
             driver.Wait(0.5);
         },
         [](Driver& driver) {
             BackFrom("RolePage")(driver);
             PlayerDataSystem::Player().passStageID = savedProgress;
             if (GamePage* main = Pages().GetPage("MainPage", false); main && !main->IsShown()) main->Show();
             driver.Wait(1);
         }},
    };
}

/// The equipment and pet pages, reached from the main page's buttons; the equipment page waits for chapter 2.
std::vector<PageTour::Stop> GearStops() {
    auto fromMain = [](void (MainPage::*open)()) {
        return [open](Driver& driver) {
            ClosePushedPopups(driver);
            if (auto* main = Pages().GetPage<MainPage>(false)) (main->*open)();
            driver.Wait(1.5);  // the fade to black and back
            std::string ignored;
            if (driver.GetWorld().Find("LocalAdvertCard")) driver.Tap("LocalAdvertCard/Skip", &ignored);
            driver.Wait(0.5);
        };
    };
    auto choose = [](int id) {
        auto* page = Pages().GetPage<EquipmentPage>(false);
        if (!page) return static_cast<EquipmentItem*>(nullptr);
        for (const auto& entry : page->equipmentList)
            if (EquipmentItem* item = entry.TryGet(); item && item->curData && item->curData->itemID == id) return item;
        return static_cast<EquipmentItem*>(nullptr);
    };
    return {
        {"EquipmentPage",
         [fromMain](Driver& driver) {
             savedProgress = PlayerDataSystem::Player().passStageID;
             StageDataSystem::PassToMission(kChapterTwoStage);
             fromMain (&MainPage::OpenEqiupment)(driver);
         },
         [](Driver&) {}},
        // The gloves: a piece not yet bought, with its price.
        {"EquipmentPage_Locked",
         [choose](Driver& driver) {
             auto* page = Pages().GetPage<EquipmentPage>(false);
             if (!page) return;
             page->ShowItems(EquipmentType::GLOVE);
             if (EquipmentItem* item = choose(17201)) item->SelectThis();
             driver.Wait(0.5);
         },
         [](Driver&) {}},
        // The first gloves upgrading: the wait, or the advert that ends it.
        {"EquipmentPage_Upgrading",
         [choose](Driver& driver) {
             auto* page = Pages().GetPage<EquipmentPage>(false);
             EquipmentItem* item = choose(17101);
             if (!page || !item) return;
             ConsumeDataSystem::AddData(ConsumeType::Coin, item->curData->upPriceNum.at(1));
             if (DebrisData* debris = DebrisSystem::GetData(item->curData->upDebrisID.at(1)))
                 debris->AddNum(item->curData->upDebreisCount.at(1));
             item->SelectThis();
             page->EquipClick();
             page->UpgradeClick();
             driver.Wait(0.5);
         },
         BackFrom("EquipmentPage")},
        {"PetPage",
         [fromMain](Driver& driver) {
             PlayerDataSystem::Player().passStageID = savedProgress;
             fromMain (&MainPage::OpenDog)(driver);
         },
         [](Driver&) {}},
        // A pet not yet owned: its price, no level.
        {"PetPage_Locked",
         [](Driver& driver) {
             if (auto* page = Pages().GetPage<PetPage>(false)) page->RightClick();
             driver.Wait(0.5);
         },
         [](Driver&) {}},
        {"PetPage_Equipment",
         [](Driver& driver) {
             if (auto* page = Pages().GetPage<PetPage>(false)) {
                 page->LeftClick();
                 page->SetPage(PetPageType::Equipment);
             }
             driver.Wait(1);
         },
         [](Driver& driver) {
             BackFrom("PetPage")(driver);
             if (GamePage* main = Pages().GetPage("MainPage", false); main && !main->IsShown()) main->Show();
             driver.Wait(1);
         }},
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

/// Opens a pop-up over the map of a player in chapter 2, as its entrance there does.
std::function<void(Driver&)> OpenOverMap(std::string name) {
    return [name](Driver& driver) {
        ClosePushedPopups(driver);
        StageDataSystem::PassToMission(kSideModesStage);
        if (auto* main = Pages().GetPage<MainPage>(false)) main->MapBtnClick();
        driver.Wait(2);
        ClosePushedPopups(driver);
        Pages().ShowPage(name, false);
        driver.Wait(1);
    };
}

std::function<void(Driver&)> CloseOverMap(std::string name) {
    return [name](Driver& driver) {
        if (GamePage* pop = Pages().GetPage(name, false)) pop->OnBack();
        driver.Wait(0.5);
        if (auto* map = Pages().GetPage<MapPage>(false)) map->OnBack();
        driver.Wait(2);
    };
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
        {"MainWindow", [](Driver&) { Pages().ShowPage("MainWindow", false); },
         [](Driver& driver) {
             if (GamePage* window = Pages().GetPage("MainWindow", false)) window->OnBack();
             driver.Step();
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
             ClosePushedPopups(driver);
             StageDataSystem::PassToMission(kSideModesStage);
             if (auto* main = Pages().GetPage<MainPage>(false)) main->MapBtnClick();
             driver.Wait(2);
         },
         [](Driver& driver) {
             if (auto* map = Pages().GetPage<MapPage>(false)) map->OnBack();
             driver.Wait(2);
         }},
        // The two ladders of the map's side modes, over the map of a player in chapter 2.
        {"SniperActivityPop", OpenOverMap("SniperActivityPop"), CloseOverMap("SniperActivityPop")},
        {"DailyChallengePop", OpenOverMap("DailyChallengePop"), CloseOverMap("DailyChallengePop")},
    };
}

/// Closes every shown award, so a claim's pop-up does not stand over the next stop.
void CloseAwards(Driver& driver) {
    for (const auto& entry : Pages().SystemPopups())
        if (auto* award = dynamic_cast<AwardPop*>(entry.TryGet()); award && award->IsShown()) award->Close();
    driver.Step();
}

/// Closes the offers the main page pushes on a visit (the daily videos, a gun's videos) with their own close
/// buttons, as a player does before going on: one left standing holds the queue's head, so the next pop-up would
/// wait hidden behind it and a close meant for that one would take the offer's place in the queue instead.
void DismissPushedOffers(Driver& driver) {
    constexpr int kMostOffers = 4;  // a bound, should a close ever leave its page at the head
    for (int closed = 0; closed < kMostOffers; ++closed) {
        GamePage* head = Pages().WindowHead();
        if (!head || !head->IsShown() ||
            !(dynamic_cast<AdsTaskPop*>(head) || dynamic_cast<RecommendVideoGiftPop*>(head)))
            return;
        head->OnBack();
        driver.Step();
    }
}

/// The daily rewards' pop-ups, each opened from the main page's buttons or the shortage path as a player meets
/// them: tasks, videos with the first claimed, the video offer, achievements, the sign-in week, the rating
/// question and its suggestion, the activity, and the wheel before, during and after today's spin.
std::vector<PageTour::Stop> RewardStops() {
    auto fromMain = [](void (MainPage::*open)()) {
        return [open](Driver& driver) {
            ClosePushedPopups(driver);
            if (auto* main = Pages().GetPage<MainPage>(false)) (main->*open)();
            driver.Wait(0.5);
        };
    };
    auto close = [](const char* name) {
        return [name](Driver& driver) {
            if (GamePage* page = Pages().GetPage(name, false)) page->Close();
            CloseAwards(driver);
        };
    };
    return {
        {"DailyTaskPop", fromMain(&MainPage::OpenTask), close("DailyTaskPop")},
        // A finished task and a finished achievement offer their claims.
        {"DailyTaskPop_Claim",
         [](Driver& driver) {
             if (!DailyTaskDataSystem::TodayTask().empty())
                 DailyTaskDataSystem::TodayTask().front()->saveData.state = DailyTaskState::CanGet;
             if (auto* main = Pages().GetPage<MainPage>(false)) main->OpenTask();
             driver.Wait(0.5);
         },
         close("DailyTaskPop")},
        {"AdsTaskPop",
         [](Driver& driver) {
             if (DataManager* hub = DataManager::Instance()) hub->SetDailyVideoState(0, 2);
             if (auto* main = Pages().GetPage<MainPage>(false)) main->DailyVideoClick();
             driver.Wait(0.5);
         },
         close("AdsTaskPop")},
        {"AdsTipPop",
         [](Driver&) {
             if (AdsTipPop* offer = Pages().ShowPage<AdsTipPop>(true)) offer->ShowAdTip(ConsumeType::Diamond);
         },
         [](Driver& driver) {
             for (const auto& entry : Pages().SystemPopups())
                 if (auto* offer = dynamic_cast<AdsTipPop*>(entry.TryGet()); offer && offer->IsShown()) offer->Close();
             driver.Step();
         }},
        {"AchievementPop",
         [](Driver& driver) {
             if (AchievementData* first = AchievementDataSystem::GetData(1)) {
                 first->saveData.curnum = first->targetNum.empty() ? 0 : first->targetNum.front();
                 first->saveData.state = AchieveState::CanGet;
             }
             if (auto* main = Pages().GetPage<MainPage>(false)) main->OpenADV();
             driver.Wait(0.5);
         },
         close("AchievementPop")},
        {"DailyAwardPop", fromMain(&MainPage::OpenDailyAward), close("DailyAwardPop")},
        {"PraisePop", fromMain(&MainPage::ShowPraisePop), [](Driver&) {}},
        {"PraisePop_Suggest",
         [](Driver& driver) {
             if (auto* pop = Pages().GetPage<PraisePop>(false)) pop->ClickDisLike();
             driver.Step();
         },
         close("PraisePop")},
        {"ActivityPop", [](Driver&) { Pages().ShowPage<ActivityPop>(); }, close("ActivityPop")},
        {"LuckPop",
         [](Driver& driver) {
             if (auto* main = Pages().GetPage<MainPage>(false)) main->OpenLuck();
             driver.Wait(1.5);  // through the black between pages
         },
         [](Driver&) {}},
        // Paid and turning, then stopped on its slot with the prize shown, then waiting for tomorrow.
        {"LuckPop_Spinning",
         [](Driver& driver) {
             ConsumeDataSystem::AddData(ConsumeType::Diamond, 500);
             if (auto* pop = Pages().GetPage<LuckPop>(false)) pop->Click();
             driver.Wait(1);
         },
         [](Driver&) {}},
        {"LuckPop_Won", [](Driver& driver) { driver.Wait(4); }, CloseAwards},
        {"LuckPop_Used", [](Driver&) {},
         [](Driver& driver) {
             if (auto* pop = Pages().GetPage<LuckPop>(false)) pop->OnBack();
             driver.Wait(1.5);
         }},
    };
}

/// The mail box with the local services' mail, its detail panel, and the settings, each from the top bar.
std::vector<PageTour::Stop> MailStops() {
    auto closeMail = [](Driver& driver) {
        if (auto* page = Pages().GetPage<MailPage>(false)) page->CloseClick();
        driver.Step();
    };
    return {
        // The tour runs without the publisher's services, so the server's reply is handed in as it would arrive.
        {"MailPage",
         [](Driver&) {
             Mails().GetSDKtMailInfo(
                 R"({"data":[{"id":"1","title":"MAIL_WELCOME_TITLE","content":"MAIL_WELCOME_TEXT",)"
                 R"("value":{"data":["1_11004_50","1_11003_1000","1_11005_20"]}},)"
                 R"({"id":"2","title":"MAIL_WELCOME_TITLE","content":"MAIL_WELCOME_TEXT","value":""}]})");
             if (MailInfo* claimed = Mails().Find(2)) claimed->isGet = claimed->isHave = 1;
             if (TopBar* bar = Pages().Topbar()) bar->MailClick();
         },
         closeMail},
        {"MailPage_Detail",
         [](Driver&) {
             if (TopBar* bar = Pages().Topbar()) bar->MailClick();
             auto* page = Pages().GetPage<MailPage>(false);
             if (page && !page->mailInfos.empty()) page->ShowPop(page->mailInfos.front());
         },
         closeMail},
        {"OptionPop",
         [](Driver&) {
             if (TopBar* bar = Pages().Topbar()) bar->OptionClick();
         },
         [](Driver& driver) {
             if (auto* pop = Pages().GetPage<OptionPop>(false)) pop->ConfirmClick();
             driver.Step();
         }},
    };
}

/// The scored mode's views on the chapter map, its store, and its match pages, which no battle reaches yet.
std::vector<PageTour::Stop> PvpStops() {
    // A pushed offer left open would stand over the PVP pages, or hold the queue's head before them.
    auto openMap = [](Driver& driver) {
        if (auto* main = Pages().GetPage<MainPage>(false)) main->MapBtnClick();
        driver.Wait(2);
        ClosePushedPopups(driver);
        return Pages().GetPage<MapPage>(false);
    };
    auto leaveMap = [](Driver& driver) {
        if (auto* map = Pages().GetPage<MapPage>(false)) {
            map->OnBack();
            map->OnBack();
        }
        driver.Wait(2);
    };
    auto close = [](std::string name) {
        return [name](Driver& driver) {
            if (GamePage* page = Pages().GetPage(name, false)) page->Close();
            driver.Step();
        };
    };
    return {
        {"MapPage_PVPLogin",
         [openMap](Driver& driver) {
             if (MapPage* map = openMap(driver)) map->PVPClick();
         },
         leaveMap},
        {"MapPage_PVP",
         [openMap](Driver& driver) {
             PlayerDataSystem::Player().pvpName = "Scout";
             if (MapPage* map = openMap(driver)) map->PVPClick();
         },
         leaveMap},
        // A day's draw, as a paid redraw makes it; the new day's reset does not draw.
        {"PVPStorePop",
         [](Driver& driver) {
             ClosePushedPopups(driver);
             PVPStoreSystem::SetRandom();
             Pages().ShowPage<PVPStorePop>();
         },
         close("PVPStorePop")},
        {"PVPFightingPage",
         [](Driver& driver) {
             ClosePushedPopups(driver);
             if (GamePage* main = Pages().GetPage("MainPage", false)) main->Hide();
             Pages().ShowPage<PVPFightingPage>(false, [](PVPFightingPage& page) {
                 page.SetPVPModel(PVPType::O2O);
                 if (PVPScoreBoard* board = page.scoreBoard.TryGet()) board->Init();
                 page.SetBegin();
                 page.SetKill(3, 2);
             });
         },
         [](Driver& driver) {
             if (auto* page = Pages().GetPage<PVPFightingPage>(false)) page->Close();
             if (GamePage* main = Pages().GetPage("MainPage", false)) main->Show();
             driver.Step();
         }},
        {"PVPOverWaitPop",
         [](Driver&) { Pages().ShowPage<PVPOverWaitPop>(false, [](PVPOverWaitPop& pop) { pop.SetType(1); }); },
         [](Driver& driver) {
             // Closing the wait opens the settlement, which goes back in turn.
             if (auto* pop = Pages().GetPage<PVPOverWaitPop>(false)) pop->Close();
             if (auto* page = Pages().GetPage<PVPSettlePage>(false)) page->Close();
             driver.Step();
         }},
        {"PVPSettlePage", [](Driver&) { Pages().ShowPage<PVPSettlePage>(); }, close("PVPSettlePage")},
    };
}

/// Unlimited hunting's and the boss challenge's pop-ups, in each of their states, as a player in chapter 2 meets
/// them from the map's entrances.
std::vector<PageTour::Stop> HuntAndBossStops() {
    auto hub = [] { return DataManager::Instance(); };
    auto showHunt = [hub](int runsStarted) {
        return [hub, runsStarted](Driver& driver) {
            ClosePushedPopups(driver);
            StageDataSystem::PassToMission(kSideModesStage);
            UnlimitedHunting& hunting = hub()->unlimitedHunting();
            hunting.ResetChallageNum();
            for (int run = 0; run < runsStarted; ++run) hunting.DoChallage();
            hunting.GetPassReward();
            Pages().ShowPage<UnlimitedHuntingPop>();
            driver.Wait(0.5);
        };
    };
    auto closeHunt = [hub](Driver& driver) {
        if (auto* pop = Pages().GetPage<UnlimitedHuntingPop>(false)) pop->Close();
        hub()->unlimitedHunting().ResetChallageNum();
        driver.Step();
    };
    auto showBoss = [hub](BossChallenge::BossChallengeState state) {
        return [hub, state](Driver& driver) {
            ClosePushedPopups(driver);
            hub()->bossChallenge().ChangeState(state);
            Pages().ShowPage<BossChallengePop>();
            driver.Wait(1.2);  // a tick of the challenge's clock
        };
    };
    auto closeBoss = [hub](Driver& driver) {
        if (auto* pop = Pages().GetPage<BossChallengePop>(false)) pop->Close();
        hub()->bossChallenge().ChangeState(BossChallenge::BossChallengeState::FreeStart);
        driver.Step();
    };
    using State = BossChallenge::BossChallengeState;
    return {
        {"UnlimitedHuntingPop", showHunt(0), closeHunt},
        {"UnlimitedHuntingPop_Diamonds", showHunt(1), closeHunt},
        {"UnlimitedHuntingPop_End", showHunt(2), closeHunt},
        {"BossChallengePop", showBoss(State::FreeStart), closeBoss},
        {"BossChallengePop_Wait", showBoss(State::Wait), closeBoss},
        {"BossChallengePop_Paid", showBoss(State::CostStart1), closeBoss},
        {"BossChallengePop_Finish", showBoss(State::Finish), closeBoss},
    };
}

/// The weapon page and its views and pop-ups, each reached from the main page's weapon button as a player does.
std::vector<PageTour::Stop> WeaponStops() {
    auto up = [] {
        WeaponPage* page = Pages().GetPage<WeaponPage>(false);
        return page ? page->upPage.TryGet() : nullptr;
    };
    auto list = [up] {
        WeaponUpPage* upgrade = up();
        return upgrade ? upgrade->weaponListPanel.TryGet() : nullptr;
    };
    auto back = [up](Driver& driver) {
        if (WeaponUpPage* upgrade = up()) upgrade->SetPageType(WeaponPageType::GunList);
        driver.Wait(0.5);
    };
    return {
        {"WeaponPage",
         [](Driver& driver) {
             // What the main page pushed, before and on this visit, would hide every weapon stop.
             ClosePushedPopups(driver);
             if (auto* main = Pages().GetPage<MainPage>(false)) main->OpenWeapon();
             driver.Wait(2);
             ClosePushedPopups(driver);
             driver.Wait(0.5);
         },
         [](Driver&) {}},
        // A gun the player does not own yet, with the ways of getting it.
        {"WeaponPage_Locked",
         [list](Driver& driver) {
             if (WeaponListPanel* panel = list()) panel->ChoiceGun(WeaponDataSystem::GetData("Gun_AK47")->itemID);
             driver.Wait(1);
         },
         [](Driver&) {}},
        {"AchievePathPop",
         [list](Driver& driver) {
             if (WeaponListPanel* panel = list())
                 if (GunInfo* info = panel->gunInfo.TryGet()) info->GetClick();
             driver.Wait(0.5);
         },
         [](Driver& driver) {
             if (auto* pop = Pages().GetPage<AchievePathPop>(false)) pop->CloseClick();
             driver.Step();
         }},
        {"WeaponPage_Slots",
         [list](Driver& driver) {
             WeaponListPanel* panel = list();
             if (!panel) return;
             panel->ChoiceGun(PlayerDataSystem::Player().fristWeaponID);
             if (GunInfo* info = panel->gunInfo.TryGet()) info->EquipBtn();
             driver.Wait(0.5);
         },
         [list](Driver&) {
             if (WeaponListPanel* panel = list())
                 if (GunInfo* info = panel->gunInfo.TryGet()) info->Refresh();
         }},
        {"WeaponPage_Sift",
         [list](Driver& driver) {
             if (WeaponListPanel* panel = list()) panel->SiftBtnClick();
             driver.Wait(0.5);
         },
         [list](Driver& driver) {
             if (WeaponListPanel* panel = list()) panel->SiftBtnClick();
             driver.Wait(0.5);
         }},
        {"WeaponPage_Parts",
         [up](Driver& driver) {
             if (WeaponUpPage* upgrade = up()) upgrade->SetPageType(WeaponPageType::GunInfo);
             driver.Wait(1.2);
         },
         back},
        // A part upgrade under way, with its clock and the skip.
        {"WeaponPage_PartUpgrading",
         [up](Driver& driver) {
             WeaponUpPage* upgrade = up();
             if (!upgrade) return;
             upgrade->SetPageType(WeaponPageType::GunInfo);
             ConsumeDataSystem::AddData(ConsumeType::Coin, 5000);
             if (WeaponAttributeUpPanel* parts = upgrade->propertyPanel.TryGet())
                 if (GunPartInfo* box = parts->partInfo.TryGet()) box->OnePartUpgradeClick();
             driver.Wait(1.2);
         },
         back},
        // The break-through of a gun whose parts are all at their cap; the levels are put back afterwards.
        {"WeaponStarUpPop_BreakThrough",
         [](Driver& driver) {
             WeaponBaseData* gun = WeaponDataSystem::GetData(PlayerDataSystem::Player().fristWeaponID);
             if (!gun) return;
             for (WeaponPartData* part : gun->partsData) {
                 part->saveData.state = WeaponPartState::IDLE;
                 part->saveData.level = part->CurStarMaxLevel();
             }
             Pages().ShowPage<WeaponStarUpPop>(
                 false, [gun](WeaponStarUpPop& pop) { pop.SetData(gun, WeaponStarUpPop::kBreakThrough); });
             driver.Wait(0.5);
         },
         [](Driver& driver) {
             if (auto* pop = Pages().GetPage<WeaponStarUpPop>(false)) pop->OnBack();
             if (WeaponBaseData* gun = WeaponDataSystem::GetData(PlayerDataSystem::Player().fristWeaponID))
                 for (WeaponPartData* part : gun->partsData) part->Load();
             driver.Step();
         }},
        // The star-up from the info panel's star button.
        {"WeaponStarUpPop",
         [list](Driver& driver) {
             WeaponListPanel* panel = list();
             if (!panel) return;
             panel->ChoiceGun(PlayerDataSystem::Player().fristWeaponID);
             if (GunInfo* info = panel->gunInfo.TryGet()) info->UpStarClick();
             driver.Wait(0.5);
         },
         [](Driver& driver) {
             if (auto* pop = Pages().GetPage<WeaponStarUpPop>(false)) pop->OnBack();
             driver.Step();
         }},
        {"WeaponPage_Skins",
         [up](Driver& driver) {
             if (WeaponUpPage* upgrade = up()) upgrade->SetPageType(WeaponPageType::GunSkin);
             driver.Wait(1.2);
         },
         [](Driver&) {}},
        // A locked skin previewed on the model, with its bonus and price.
        {"WeaponPage_SkinPreview",
         [up](Driver& driver) {
             WeaponUpPage* upgrade = up();
             GunSkinPanel* skins = upgrade ? upgrade->skinPanel.TryGet() : nullptr;
             if (!skins || skins->skinList.empty()) return;
             skins->ChoiceSkin(skins->skinList.front().TryGet());
             driver.Wait(0.5);
         },
         back},
        // Sent from a stage whose gun is too weak.
        {"WeaponPage_Warning",
         [](Driver& driver) {
             // The stage panel hides the map and sends the player to a weapon page that was hidden.
             if (auto* page = Pages().GetPage<WeaponPage>(false)) page->Hide();
             Pages().ShowWarnGunPage(400);
             driver.Wait(1);
         },
         [](Driver&) {}},
        // The close-up of a newly obtained gun.
        {"WeaponPage_NewGun",
         [](Driver& driver) {
             if (UIScenesControl* scenes = UIScenesControl::Instance())
                 if (UIGunScene* showroom = scenes->gunScene.TryGet())
                     showroom->ShowGunTip(WeaponDataSystem::GetData("Gun_AWM"));
             driver.Wait(1);
         },
         [](Driver& driver) {
             if (UIScenesControl* scenes = UIScenesControl::Instance())
                 if (UIGunScene* showroom = scenes->gunScene.TryGet())
                     if (GunShowCamera* closeUp = showroom->gunTipShow.TryGet()) closeUp->Close();
             if (auto* page = Pages().GetPage<WeaponPage>(false)) page->OnBack();
             driver.Wait(2);
         }},
        // The stage panel's advice of a stronger owned gun, as a special stage shows it.
        {"MapPage_Advice",
         [](Driver& driver) {
             if (auto* main = Pages().GetPage<MainPage>(false)) main->MapBtnClick();
             driver.Wait(2);
             if (auto* map = Pages().GetPage<MapPage>(false))
                 if (StageInfo* info = map->stageInfo.TryGet())
                     if (AdviceGunTip* tip = info->adviceGunTip.TryGet())
                         tip->Init(WeaponDataSystem::GetData("Gun_Longreach"));
         },
         [](Driver& driver) {
             if (auto* map = Pages().GetPage<MapPage>(false)) map->OnBack();
             driver.Wait(2);
         }},
        // The older gun page, which only the debug start shows.
        {"GunPage",
         [](Driver& driver) {
             // The debug start shows it alone.
             if (auto* main = Pages().GetPage<MainPage>(false)) main->Hide();
             Pages().TestShowPage("GunPage");
             driver.Wait(1);
         },
         [](Driver&) {}},
        // Its property panel, on the player's first gun.
        {"GunPage_Property",
         [](Driver& driver) {
             if (auto* page = Pages().GetPage<GunPage>(false)) page->SetPageType(GunPageType::GunInfo);
             driver.Wait(1);
         },
         [](Driver& driver) {
             if (GamePage* page = Pages().GetPage("GunPage", false)) page->Close();
             if (auto* main = Pages().GetPage<MainPage>(false)) main->Show();
             driver.Wait(1);
         }},
    };
}

/// The weapon page's crafting tab with guns at each stage of their making, its pop-up for a gun ready to make and
/// for one being made, and the refit tab's two views for the player's first gun.
std::vector<PageTour::Stop> CraftStops() {
    /// Pop-ups the menu may have queued before the tab opens.
    constexpr int kQueuedOffers = 6;
    auto page = [] { return Pages().GetPage<WeaponPage>(false); };
    auto openCell = [page](const char* gun) {
        return [page, gun](Driver& driver) {
            WeaponPage* weapons = page();
            WeaponMadePanel* made = weapons ? weapons->madePanel.TryGet() : nullptr;
            if (!made) return;
            for (const auto& cell : made->gunlist)
                if (cell && cell->gunData && cell->gunData->name == gun) cell->ChoiceGun();
            driver.Wait(0.5);
        };
    };
    auto closePop = [](Driver& driver) {
        if (auto* pop = Pages().GetPage<WeaponMadePop>(false)) pop->CloseClick();
        driver.Wait(0.5);
    };
    return {
        {"WeaponPage_Made",
         [page](Driver& driver) {
             // Some debris of three guns, enough of one to make it, and one gun being made.
             for (const char* gun : {"Gun_AK47", "Gun_Torrent", "Gun_Wasp", "Gun_Stinger"}) {
                 WeaponBaseData* row = WeaponDataSystem::GetData(gun);
                 if (DebrisData* debris = row ? DebrisSystem::GetData(row->debrisID) : nullptr) debris->AddNum(12);
             }
             WeaponBaseData* torrent = WeaponDataSystem::GetData("Gun_Torrent");
             if (DebrisData* debris = torrent ? DebrisSystem::GetData(torrent->debrisID) : nullptr)
                 debris->AddNum(torrent->requireDebrisNum);
             if (WeaponBaseData* stinger = WeaponDataSystem::GetData("Gun_Stinger")) stinger->UnlockWeapon();
             if (auto* main = Pages().GetPage<MainPage>(false)) main->OpenWeapon();
             driver.Wait(2);
             // Offers the main page queued on its visits would stand over the tab and hold the crafting pop-up
             // behind them; the queue brings each in a little after the last one closes.
             for (int round = 0; round < kQueuedOffers; ++round) {
                 ClosePushedPopups(driver);
                 driver.Wait(0.3);
             }
             if (WeaponPage* weapons = page()) weapons->MadeClick();
             driver.Wait(0.5);
         },
         [](Driver&) {}},
        {"WeaponMadePop", openCell("Gun_Torrent"), closePop},
        {"WeaponMadePop_Making", openCell("Gun_Stinger"), closePop},
        {"WeaponMadePop_Debris", openCell("Gun_AK47"), closePop},
        {"WeaponPage_Refit",
         [page](Driver& driver) {
             WeaponPage* weapons = page();
             if (!weapons) return;
             weapons->UpgradeClick();
             if (WeaponListPanel* list = weapons->upPage ? weapons->upPage->weaponListPanel.TryGet() : nullptr)
                 list->ChoiceGun(PlayerDataSystem::Player().fristWeaponID);
             weapons->ModeifyClick();
             driver.Wait(1);
         },
         [](Driver&) {}},
        {"WeaponPage_RefitUpgrade",
         [page](Driver& driver) {
             if (WeaponPage* weapons = page())
                 if (WeaponRefitPanel* refit = weapons->refitPanel.TryGet()) refit->upgradeTagClick();
             driver.Wait(0.5);
         },
         [page](Driver& driver) {
             if (WeaponPage* weapons = page()) weapons->OnBack();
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
            ClosePushedPopups(driver);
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
    // Widgets riding the 3D map leave the screen as the map scrolls, and those in a scrolled list as it scrolls; a
    // drag brings them back. So do the cards of a carousel that lie wholly outside the mask that clips them.
    const bool ridesTheMap = object.GetComponentInParent<StageChild>() || object.GetComponentInParent<SpStageChild>() ||
                             object.GetComponentInParent<ScrollView>();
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
    for (Stop& stop : RewardStops()) stops.push_back(std::move(stop));
    for (Stop& stop : MailStops()) stops.push_back(std::move(stop));
    for (Stop& stop : PvpStops()) stops.push_back(std::move(stop));
    for (Stop& stop : HuntAndBossStops()) stops.push_back(std::move(stop));
    for (Stop& stop : WeaponStops()) stops.push_back(std::move(stop));
    for (Stop& stop : CraftStops()) stops.push_back(std::move(stop));
    for (Stop& stop : StoreStops()) stops.push_back(std::move(stop));
    for (Stop& stop : BackdropStops()) stops.push_back(std::move(stop));
    for (Stop& stop : RoleStops()) stops.push_back(std::move(stop));
    for (Stop& stop : GearStops()) stops.push_back(std::move(stop));
    for (Stop& stop : BattleStops()) stops.push_back(std::move(stop));
    for (Stop& stop : StageStops()) stops.push_back(std::move(stop));
    for (Stop& stop : TeachStops()) stops.push_back(std::move(stop));
    for (Stop& stop : ResultStops()) stops.push_back(std::move(stop));
    for (const Stop& stop : stops) {
        DismissPushedOffers(driver);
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
