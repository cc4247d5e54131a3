/*
 * Holds compile-time constants only, grouped in structs that serve as scopes and carry no state.
 * In the role code a family key is joined with a row's id to name that row's saved record, and the
 * same key without an id is passed to the table's first-run check. Several texts differ from their
 * member names, and the text is what reaches storage: renaming a member changes nothing saved,
 * while editing its text leaves existing records unread under the old name. Static constexpr
 * members are implicitly inline since C++17, so many sources can include them without a separate
 * definition.
 */
#pragma once
// The names under which progress is saved, and the game-wide constants. Saved games depend on these texts.

namespace mortwake {

/// Key families of table rows and side-mode records.
struct DataSystemRecorderKey {
    static constexpr const char* DEBRIS_ITEM = "DEBRIS_ITEM";
    static constexpr const char* CONSUME_ITEM = "CONSUME_ITEM";
    static constexpr const char* EQUIPMENT_KEY = "EQUIPMENT_KEY";
    static constexpr const char* STAGE_DATA_KEY = "STAGE_DATA_KEY";
    static constexpr const char* STORE_DATA_KEY = "STORE_DATA_KEY";
    static constexpr const char* STORE_DAILYGIFT_KEY = "STORE_DAILYGIFT_KEY";
    // The five weapon families share the stem WEAPON_KEY and differ in what follows it, so the
    // word order is not that of the members: WEAPON_BASE_KEY holds WEAPON_KEYBASE.
    static constexpr const char* WEAPON_BASE_KEY = "WEAPON_KEYBASE";
    static constexpr const char* WEAPON_PART_KEY = "WEAPON_KEYPART";
    static constexpr const char* WEAPON_DECORATION = "WEAPON_KEYDECORATION";
    static constexpr const char* WEAPON_MODIFY = "WEAPON_KEYMODIFY";
    static constexpr const char* WEAPON_REFIT = "WEAPON_KEYREFIT1111";
    // Role 18001 is saved as ROLE_DATA_KEY18001. The talent and outfit families below extend the
    // same stem with letters, so their records cannot meet a role's, where the id follows the stem
    // at once.
    static constexpr const char* ROLE_DATA_KEY = "ROLE_DATA_KEY";
    static constexpr const char* ROLE_DATA_TALENT_KEY = "ROLE_DATA_KEYTALENT";
    static constexpr const char* ROLE_DATA_FACADE_KEY = "ROLE_DATA_KEYFACADE";
    static constexpr const char* ACHIEVEMENT_DATA_KEY = "ACHIEVEMENT_DATA_KEY";
    static constexpr const char* PVPSTORE_DATA_KEY = "PVPSTORE_DATA_KEY";
    static constexpr const char* PVPSTORE_REFRESH_KEY = "PVPSTORE_REFRESH_KEY";
    static constexpr const char* EXCHANGE_COUNT_KEY = "EXCHANGE_STORE_COUNT_KEY";
    static constexpr const char* DAILYCHALLENGE_TIMESTAMP = "DAILYCHALLENGE_TIMESTAMP";
    static constexpr const char* DAILYCHALLENGE_LEVELS = "DAILYCHALLENGE_LEVELS";
    // The text ends in INFOS although the member ends in INFO; the plural is what must be kept.
    static constexpr const char* SNIPER_ACTIVITY_INFO = "SNIPER_ACTIVITY_INFOS";
    static constexpr const char* SNIPER_TIME_DAY = "SNIPER_TIME_DAY";
    static constexpr const char* UNLIMITED_SNIPER_CONSUME = "UNLIMITED_SNIPER_CONSUME";
    static constexpr const char* BOSSCHALLENGE_TIME_DAY = "BOSSCHALLENGE_TIME_DAY";
    static constexpr const char* BOSSCHALLENGE_TIME_SKIP = "BOSSCHALLENGE_TIME_SKIP";
    static constexpr const char* BOSS_CHALLENGE_REWARDS_ID = "BOSS_CHALLENGE_REWARDS_ID";
    static constexpr const char* BOSS_CHALLENGE_REWARDS_COUNT = "BOSS_CHALLENGE_REWARDS_COUNT";
    static constexpr const char* BOSS_CHALLENGE_STATE = "BOSS_CHALLENGE_STATE";
    static constexpr const char* TEACH_GETPROP_NUM = "TEACH_GETPROP_NUM";
    static constexpr const char* TEACH_USEPROP_NUM = "TEACH_USEPROP_NUM";
    static constexpr const char* TEACH_SKILL_NUM = "TEACH_SKILL_NUM";
};

/// The player's own records and counters.
struct PlayerRecorderKey {
    static constexpr const char* LOGIN_KEY = "LOGIN_KEY";
    static constexpr const char* PLAYER_DATA = "PLAYER_DATA";
    static constexpr const char* USER_RATING_SCORE = "USER_RATING_SCORE";
    static constexpr const char* DAILY_REWARD_DATA = "DAILY_REWARD_DATA";
    // The text contains a NEW that the member name lacks, so a search of saved data for the member
    // name finds nothing.
    static constexpr const char* DAILY_MISSION_DATA_KEY = "DAILY_MISSION_DATA_NEW_KEY";
    static constexpr const char* LOTTERY_NUM_KEY = "LOTTERY_NUM_KEY";
    static constexpr const char* LOTTERY_ENTER_KEY = "LOTTERY_ENTER_KEY";
    static constexpr const char* BOX_OPEN_KEY = "BOX_OPEN_KEY";
    static constexpr const char* RECORDER_COUNT_KEY = "RECORDER_COUNT_KEY";
    static constexpr const char* PVP_TICKET_EX_KEY = "PVP_TICKET_EX_KEY";
    static constexpr const char* FACEBOOK_SHARE_KEY = "FACEBOOK_SHARE_KEY";
    // Stored as ENERGY_POINT, which shares no word order or prefix with the member name.
    static constexpr const char* PLAYER_ENERGY_DATA = "ENERGY_POINT";
    // The two small letters in KIll are in the text as well as in the name, here and in the next
    // key. Evening out the case would produce a different text.
    static constexpr const char* ACTIVITY_KIllENEMY = "ACTIVITY_KIllENEMY";
    static constexpr const char* ACTIVITY_KIllELITEANDBOSS = "ACTIVITY_KIllELITEANDBOSS";
    static constexpr const char* ACTIVITY_HEADSHOT = "ACTIVITY_HEADSHOT";
    static constexpr const char* PERIODIC_ACTIVITY_TYPE = "PERIODIC_ACTIVITY_TYPE";
    static constexpr const char* PERIODIC_ACTIVITY_WEAPON_TYPE = "PERIODIC_ACTIVITY_WEAPON_TYPE";
    static constexpr const char* ACTIVITY_REWARDCOUNT = "ACTIVITY_REWARDCOUNT";
    // A bare NAME without the ACTIVITY_ prefix of its neighbours, so it is easy to reuse by
    // accident for another record.
    static constexpr const char* ACTIVITY_REWARDTYPE_NAME = "NAME";
    static constexpr const char* ACTIVITY_CHAPTER = "ACTIVITY_CHAPTER";
};

/// Device settings, written directly by their users.
struct LocalRecorderKey {
    // Mixed case is part of this text and of GuideSKill_KEY below.
    static constexpr const char* SOUND_KEY = "Sound_KEY";
    static constexpr const char* BGMUSIC_KEY = "BGMUSIC_KEY";
    static constexpr const char* SENSITIVITY_KEY = "SENSITIVITY_KEY";
    static constexpr const char* SHOOT_MODE_KEY = "SHOOT_MODE_KEY";
    static constexpr const char* LANGUAGE_KEY = "LANGUAGE_KEY";
    static constexpr const char* GUIDESKILL_KEY = "GuideSKill_KEY";
};

/// Names of the clock's saved date-times.
struct TimeRecorderKey {
    static constexpr const char* TIME_KEY = "TIME_";
    static constexpr const char* LAST_USE_ENERGY_POINT_TIME = "LAST_USE_ENERGY_POINT_TIME";
    static constexpr const char* ACTIVITY_COUNTDOWN = "ACTIVITY_COUNTDOWN";
};

/// Resource path prefixes.
struct UIResourcePathKey {
    // Both prefixes end in a slash so that a resource name can be appended directly: with Rifle
    // this one gives UI/UIGunPrefab/Rifle.
    static constexpr const char* UI_GUN_PREFAB_PATH = "UI/UIGunPrefab/";
    static constexpr const char* PLAYER_FACADE_PATH = "Prefabs/Player/";
};

/// Game-wide constants.
struct ConstData {
    static constexpr int VERSION_NUM = 5;
    static constexpr const char* VERSION_KEY = "VERSION_KEY";
    static constexpr const char* FIRST_LOGIN_KEY = "FIRST_LOGIN_KEY";
    static constexpr const char* CLEAR_SCENES = "Clear";
    static constexpr const char* UI_SCENES = "UI_Main";
    static constexpr const char* GTILING_GUIDE_KEY = "GTILING_GUIDE_KEY";
    static constexpr int LUCK_POP_LOGID = 777;
    static constexpr int REFRESH_PVP_STORE_LOGID = 778;
    static constexpr int UNLOCK_CHAPTER = 7;
    static constexpr int MAX_STAGE_NUM = 70;
    // The same number as RoleSystem::kFirstRoleID, which is defined separately. Change both
    // together, or this id no longer names the role that is owned from the start.
    static constexpr int MAN_ROLE_ID = 18001;
    static constexpr int WOMAN_ROLE_ID = 18002;
    static constexpr int SMAN_ROLE_ID = 18003;
    static constexpr int UNLOCK_WOMAN_CHAPTERID = 2;
    static constexpr int UNLOCK_SMAN_CHAPTERID = 3;
    // This and the next two hold the same number but are separate constants, so one feature can
    // move to another chapter without the others.
    static constexpr int UNLOCK_DAILY_TASK_CHAPTERID = 2;
    static constexpr int UNLOCK_ACHIEVE_CHAPTERID = 2;
    static constexpr int UNLOCK_SKILL_AND_EQUIP_CHAPTERID = 2;
    static constexpr int EQUIMENT_PAGE_LOCK_ID = 5;
    static constexpr int MAX_ENERGY = 10;
    static constexpr int WEAPON_SKIP_DIAMOND = 5;
    static constexpr int LOTTERY_ENTER_NUM = 3;
    static constexpr float MultiKILL_TIME = 2.0f;
    static constexpr int FACEBOOK_DIAMOND_NUM = 100;
};

}  // namespace mortwake
