/*
 * Keeps the player's energy points and refills them with time, one point per recoverTime. The
 * points and the time recovery counts from are saved apart, and changes to the points start by
 * reading both again, except a full reset. Init loads them once and credits the time that has
 * passed. While energy is full the saved time has no meaning, so it is set anew when points are
 * first spent.
 */
#include "data/items/energy_system.h"

#include "app/time_manager.h"
#include "data/data_encryption_manager.h"
#include "data/store/store_data_system.h"
#include "engine/core/clock.h"

namespace mortwake {

DateTime EnergySystem::Now() {
    TimeManager* clock = TimeManager::Instance();
    return clock ? clock->nowTime : Clock::Now();
}

void EnergySystem::SaveLastUse(const DateTime& time) {
    lastUseEnergyTime_ = time;
    if (TimeManager* clock = TimeManager::Instance()) clock->SetTime(kLastUseTimeName, time);
}

// Worked out on each call, so a change of VIP status moves the cap at once.
int EnergySystem::maxEnergyPoint() {
    return DEFAULT_POINT + (StoreDataSystem::CheckVip() ? vipPoint : 0);
}

void EnergySystem::Reload() {
    TimeManager* clock = TimeManager::Instance();
    lastUseEnergyTime_ = clock ? clock->GetTime(kLastUseTimeName, DateTime::Min()) : DateTime::Min();
    energyPoint_ = DataEncryptionManager::LoadEnergy(maxEnergyPoint());
}

void EnergySystem::Init() {
    if (loaded_) return;
    // Set before the catch-up below, which calls Init again and would otherwise recurse without
    // end.
    loaded_ = true;
    Reload();
    SetEnergyTimerToPoint();
}

int EnergySystem::curEnergyPoint() {
    Init();
    return energyPoint_;
}

// Reads the stored points directly, without Init and so without crediting recovered time.
int EnergySystem::GetEnergyPoint() {
    return DataEncryptionManager::LoadEnergy(maxEnergyPoint());
}

int EnergySystem::RemainingSeconds() {
    Init();
    TimeManager* clock = TimeManager::Instance();
    if (!clock) return recoverTime - static_cast<int>(Now().SecondsSince(lastUseEnergyTime_));
    return clock->TimeCalculagraph(lastUseEnergyTime_, recoverTime);
}

bool EnergySystem::SetEnergyTimerToPoint() {
    Init();
    int remaining = RemainingSeconds();
    bool added = false;
    // Stops when the time is used up or the energy is full. If recoverTime were 600 and 1500
    // seconds had passed, remaining would go from -900 to -300 to 300, giving two points.
    while (remaining < 0 && energyPoint_ < maxEnergyPoint()) {
        RecoverEnergyPoint();
        remaining += recoverTime;
        added = true;
    }
    return added;
}

void EnergySystem::RecoverEnergyPoint() {
    Init();
    Reload();
    const int cap = maxEnergyPoint();
    if (energyPoint_ < cap) energyPoint_ += 1;
    if (energyPoint_ < cap) {
        // Moves the start by one full period rather than to now, so seconds already waited count
        // toward the next point.
        SaveLastUse(lastUseEnergyTime_.AddSeconds(recoverTime));
    } else {
        energyPoint_ = cap;
        SaveLastUse(Now());
    }
    DataEncryptionManager::SetEnergy(energyPoint_);
}

bool EnergySystem::UseEnergyPoint(int points) {
    Init();
    Reload();
    if (energyPoint_ < points) return false;
    // Must come before the subtraction, while the points still show that energy was full. Below
    // the cap a recovery is already running, and spending more must not restart it.
    if (energyPoint_ >= maxEnergyPoint()) SaveLastUse(Now());
    energyPoint_ -= points;
    DataEncryptionManager::SetEnergy(energyPoint_);
    return true;
}

void EnergySystem::AddEnergyPoint(int points) {
    Init();
    Reload();
    energyPoint_ += points;
    if (energyPoint_ >= maxEnergyPoint()) {
        // Points above the cap are dropped: with a cap of 20, adding 5 to 18 gives 20.
        energyPoint_ = maxEnergyPoint();
        SaveLastUse(Now());
    }
    DataEncryptionManager::SetEnergy(energyPoint_);
}

// Leaves the saved time alone, because the next UseEnergyPoint finds the energy full and starts
// the timer itself.
void EnergySystem::ResetEnergyPoint() {
    Init();
    energyPoint_ = maxEnergyPoint();
    DataEncryptionManager::SetEnergy(energyPoint_);
}

}  // namespace mortwake
