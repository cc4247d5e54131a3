/*
 * Serves the ticket price and the reward list in use from static state. The price is read from the
 * save once and then held, so a newly saved price does not show until Unload or the next run.
 */
#include "data/pvp/pvp_data_system.h"

#include "data/data_encryption_manager.h"
#include "data/recorder_keys.h"
#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(PVPReward, void, FIELDS(randListID, rewards));
DESCRIBE(PVPRankData, void, FIELDS(name, power, score));

int PVPDataSystem::PVPTicketDiamond() {
    // A negative value means not read yet. With 2 held, SetPVPTicketEx(5) saves 5 while this still
    // answers 2.
    if (ticketDiamond_ < 0) {
        ticketDiamond_ = DataEncryptionManager::GetInt(PlayerRecorderKey::PVP_TICKET_EX_KEY, kDefaultTicketDiamond);
    }
    return ticketDiamond_;
}

void PVPDataSystem::SetPVPTicketEx(int diamond) {
    PVPTicketDiamond();  // the price of this run is fixed before the next one is saved
    DataEncryptionManager::SetInt(PlayerRecorderKey::PVP_TICKET_EX_KEY,
                                  diamond == -1 ? kDefaultTicketDiamond : diamond);
}

const std::vector<std::string>* PVPDataSystem::GetPVPRewards() {
    for (const PVPReward& list : pvpRewards_) {
        if (list.randListID == rewardListID_) return &list.rewards;
    }
    return nullptr;
}

void PVPDataSystem::Unload() {
    pvpRewards_.clear();
    rewardListID_ = 1;
    playerPVPRank_ = 0;
    playerScore_ = 0;
    // Back to unread, so the next call fetches the saved price.
    ticketDiamond_ = -1;
}

}  // namespace mortwake
