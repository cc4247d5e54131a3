/*
 * Carries out the fixture's simulated process restart and its swapping of single data tables.
 * Restart commits and closes the save before it clears the systems, then reopens the same folder,
 * so tests must fetch their rows again afterwards. Table builds a private copy of the shipped
 * tables on its first call and from then on overwrites single files in it. The flag ownTables_ is
 * untouched by a restart, so a replaced table stays in force for the rest of the test.
 */
#include "data/shipped_data_fixture.h"

#include <fmt/format.h>

#include <filesystem>

#include "data/activity/periodic_activities_data_system.h"
#include "data/gear/equipment_data_system.h"
#include "data/gear/pet_data_system.h"
#include "data/gear/pet_equipment_system.h"
#include "data/pvp/pvp_data_system.h"
#include "data/pvp/pvp_store_system.h"
#include "data/role/role_facade_system.h"
#include "data/role/role_system.h"
#include "data/role/talent_system.h"
#include "data/task/achievement_data_system.h"
#include "data/task/daily_award_system.h"
#include "data/task/daily_task_data_system.h"
#include "data/weapon/weapon_data_system.h"
#include "data/weapon/weapon_decoration_system.h"
#include "data/weapon/weapon_modify_system.h"
#include "data/weapon/weapon_parts_system.h"
#include "data/weapon/weapon_refit_data_system.h"
#include "data/weapon/weapon_single_attribute_system.h"
#include "data/weapon/weapon_skin_sysytem.h"

namespace mortwake::testing {

void ShippedDataTest::Restart() {
    // ASSERT_TRUE returns from Restart alone on failure; the calling test carries on with the old
    // store still open.
    ASSERT_TRUE(store->Save());
    store.reset();
    WeaponDataSystem::Unload();
    WeaponPartsSystem::Unload();
    WeaponRefitDataSystem::Unload();
    WeaponSingleAttributeSystem::Unload();
    WeaponSkinSysytem::Unload();
    WeaponModifySystem::Unload();
    WeaponDecorationSystem::Unload();
    TalentSystem::Unload();
    RoleSystem::Unload();
    RoleFacadeSystem::Unload();
    EquipmentDataSystem::Unload();
    PetDataSystem::Unload();
    PetEquipmentSystem::Unload();
    DailyTaskDataSystem::Unload();
    AchievementDataSystem::Unload();
    DailyAwardSystem::Unload();
    PVPStoreSystem::Unload();
    PVPDataSystem::Unload();
    PeriodicActivitiesDataSystem::Unload();
    store = Preferences::Open(folder.Path());
}

void ShippedDataTest::Table(std::string_view name, std::string_view xml) {
    if (!ownTables_) {
        // The other tables stay the shipped ones.
        ownTables_ = true;
        // Read before SetResourceBase below points lookups at the copy.
        auto shipped = Files::ResourceRoots().front() / "DataConfig" / "XML";
        auto copy = tables.Path() / "Resources" / "DataConfig" / "XML";
        std::filesystem::create_directories(copy);
        for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
            // copy_file throws when the target already exists, so this loop must run on the first
            // call only.
            std::filesystem::copy_file(entry.path(), copy / entry.path().filename());
        }
        Files::SetResourceBase(tables.Path());
    }
    tables.Write(fmt::format("Resources/DataConfig/XML/{}.xml", name), xml);
}

}  // namespace mortwake::testing
