/*
 * Caches the shoot mode and sensitivity in statics that Load fills once from the preference store,
 * and writes changes straight back. The first-hurt flag is not cached: each call goes to the
 * store. Without a store, the settings live in memory only and the flag reads 0.
 */
#include "data/player/globall_data.h"

#include "data/recorder_keys.h"
#include "engine/platform/preferences.h"

namespace mortwake {

void GloballData::Load() {
    if (loaded_) return;
    // Set before the work because SetSenPre below reaches SetGameSensitivity, which calls Load
    // again; with the flag still false that would recurse without end.
    loaded_ = true;
    Preferences* store = Preferences::Current();
    if (!store) return;
    shootMode_ = store->GetInt(LocalRecorderKey::SHOOT_MODE_KEY, 0);
    sensitivity_ = store->GetFloat(LocalRecorderKey::SENSITIVITY_KEY, kDefaultSensitivity);
    // A stored 25 is out of range and becomes 5 + 15 * 0.5 = 12.5, which is also saved.
    if (sensitivity_ > maxSensitivity || sensitivity_ < minSensitivity) SetSenPre(0.5f);
}

int GloballData::gameShootMode() {
    Load();
    return shootMode_;
}

void GloballData::SetGameShootMode(int mode) {
    Load();
    if (mode == shootMode_) return;
    shootMode_ = mode;
    if (Preferences* store = Preferences::Current()) store->SetInt(LocalRecorderKey::SHOOT_MODE_KEY, mode);
}

float GloballData::gameSensitivity() {
    Load();
    return sensitivity_;
}

void GloballData::SetGameSensitivity(float value) {
    Load();
    sensitivity_ = value;
    if (Preferences* store = Preferences::Current()) store->SetFloat(LocalRecorderKey::SENSITIVITY_KEY, value);
}

void GloballData::SetSenPre(float fraction) {
    SetGameSensitivity(minSensitivity + (maxSensitivity - minSensitivity) * fraction);
}

float GloballData::GetSenPre() {
    // Inverse of SetSenPre: 12.5 gives 7.5 / 15 = 0.5.
    return (gameSensitivity() - minSensitivity) / (maxSensitivity - minSensitivity);
}

int GloballData::FirstHurt() {
    Preferences* store = Preferences::Current();
    return store ? store->GetInt(LocalRecorderKey::GUIDESKILL_KEY, 0) : 0;
}

void GloballData::SetFirstHurt(int value) {
    if (Preferences* store = Preferences::Current()) store->SetInt(LocalRecorderKey::GUIDESKILL_KEY, value);
}

}  // namespace mortwake
