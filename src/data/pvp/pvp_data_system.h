#pragma once

#include <string>
#include <vector>

namespace mortwake {

class PlayerData;

/// One list of PVP rewards; nothing fills them.
struct PVPReward {
    int randListID = 0;
    /// Reward texts ("11003_500").
    std::vector<std::string> rewards;
};

/// A rank entry; built from a player record as an empty record. Nothing uses it.
struct PVPRankData {
    PVPRankData() = default;
    explicit PVPRankData(const PlayerData&) {}
    std::string name;
    int power = 0;
    int score = 0;
};

/// The data side of the player-versus-player mode. The mode needs a server this game does not have, so rank,
/// score and rewards are local placeholders; the ticket price is real and read once per run.
class PVPDataSystem {
public:
    static constexpr int PVPConsumNum = 1;
    static constexpr float O2OGameTime = 180;
    static constexpr float P2PGameTime = 30;
    static constexpr int O2OGameKill = 10;
    static constexpr int kDefaultTicketDiamond = 2;

    static std::vector<PVPReward>& PvpRewards() { return pvpRewards_; }
    static int& RewardListID() { return rewardListID_; }
    static int PlayerPVPRank() { return playerPVPRank_; }
    static int PlayerScore() { return playerScore_; }
    /// Diamonds for one ticket, read from the save on first use and kept for the run.
    static int PVPTicketDiamond();

    static bool SeverIsConnect() { return false; }
    /// Saves the next run's ticket price; -1 = the base price 2.
    static void SetPVPTicketEx(int diamond);
    static void SetPlayerPVPRank() { playerPVPRank_ = 5; }
    static void SetPlayerScore() { playerScore_ = 100; }
    static void ChangePlayerScore(int n) { playerScore_ += n; }
    static std::string GetPVPReward() { return {}; }
    /// The rewards of the list in use, or nullptr.
    static const std::vector<std::string>* GetPVPRewards();
    static void Unload();

private:
    static inline std::vector<PVPReward> pvpRewards_;
    static inline int rewardListID_ = 1;
    static inline int playerPVPRank_ = 0;
    static inline int playerScore_ = 0;
    static inline int ticketDiamond_ = -1;
};

}  // namespace mortwake
