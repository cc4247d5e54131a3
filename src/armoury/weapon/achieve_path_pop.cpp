#include "armoury/weapon/achieve_path_pop.h"

#include <algorithm>

#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "armoury/weapon/achieve_path_child.h"
#include "armoury/weapon/weapon_widgets.h"
#include "data/data_manager.h"
#include "data/weapon/weapon_base_data.h"
#include "engine/core/describe.h"
#include "engine/scene/template.h"

namespace mortwake {

DESCRIBE(AchievePathPop, GamePage, FIELDS(pathPre, pathListTran, titleTxt), METHODS(CloseClick, OnBack));

void AchievePathPop::Init() {
    GamePage::Init();
    if (UIText* title = titleTxt.TryGet()) title->SetText("AchievePathPop_TITLE");
    AchievePathChild* prefab = pathPre.TryGet();
    SceneObject* parent = pathListTran.TryGet();
    if (!prefab || !parent || !paths.empty()) return;
    for (int i = static_cast<int>(GoToPageType::MainPage); i < static_cast<int>(GoToPageType::NUM); ++i) {
        SceneObject* copy = Instantiate(prefab->Owner(), parent);
        if (!copy) continue;
        copy->SetLocalPosition(Vec3(0));
        copy->SetLocalScale(Vec3(1));
        AchievePathChild* row = copy->GetComponent<AchievePathChild>();
        if (!row) continue;
        row->Init(static_cast<GoToPageType>(i), {this, &AchievePathPop::Click}, nullptr);
        paths.emplace_back(row);
    }
}

void AchievePathPop::SetPaths(const std::vector<int>& pathTypes, WeaponBaseData* weapon) {
    // A caller that names its gun is believed; the others mean the weapon page's, when there is one.
    weapon_ = weapon ? weapon : weapon_ui::CurrentGun();
    for (const Ref<AchievePathChild>& ref : paths) {
        AchievePathChild* row = ref.TryGet();
        if (!row) continue;
        const bool wanted =
            std::find(pathTypes.begin(), pathTypes.end(), static_cast<int>(row->curType)) != pathTypes.end();
        // A video row needs a gun to give debris for.
        const bool shown = wanted && (!row->IsVideoRow() || weapon_);
        row->Owner().SetActive(shown);
        if (!shown) continue;
        if (row->IsVideoRow()) row->Init(row->curType, {}, weapon_);
        if (row->curType == GoToPageType::MaterialGift && weapon_)
            if (DataManager* data = DataManager::Instance()) data->storeDebrisID = weapon_->debrisID;
    }
}

void AchievePathPop::Click(GoToPageType type) {
    weapon_ui::Play(UIEffect::Click);
    GamePage::Close();
    UIManager* pages = UIManager::Instance();
    if (!pages) return;
    // Every pop-up still open below closes, down to a full-screen page; one whose back action changes nothing
    // ends the walk rather than hold it.
    for (GamePage* current = pages->CurrentPage(); current && current->Type != UIPageType::Main;
         current = pages->CurrentPage()) {
        current->OnBack();
        if (pages->CurrentPage() == current) break;
    }
    pages->JumpPage(type);
}

void AchievePathPop::CloseClick() {
    weapon_ui::Play(UIEffect::Cancel);
    GamePage::Close();
}

void AchievePathPop::OnBack() {
    CloseClick();
}

}  // namespace mortwake
