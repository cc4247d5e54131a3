#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mortwake {

/// One mail of the mail box: its texts, its rewards and how far the player has dealt with it.
struct MailInfo {
    int64_t ID = 0;
    std::string Content;
    std::string Title;
    int Type = 0;      ///< Never set nor saved.
    int isHave = 0;    ///< 1 once opened, claimed or deleted: read.
    int isGet = 0;     ///< 1 once the rewards were given.
    int isDelect = 0;  ///< 1 once deleted; a deleted mail stays in the list but is never shown.
    std::vector<int> RewardIds;
    std::vector<int> RewardCounts;  ///< Parallel to RewardIds.
};

/// The mail box: the mails kept in the preference store under one key, topped up once a run from the publisher's
/// server list, which is merged in by mail id.
class MailData {
public:
    static constexpr const char* kLocalMailKey = "LocalMailData";

    std::vector<MailInfo> mailList;  ///< The mails known before, then new server mails in the server's order.

    /// Reads the stored list and asks the server for its list.
    MailData();
    ~MailData();
    MailData(const MailData&) = delete;
    MailData& operator=(const MailData&) = delete;

    void SetMailData();
    static std::vector<MailInfo> GetLocalMailList();
    /// Merges a server reply: new ids are appended and the list saved; known ids are left exactly as stored. A
    /// malformed mail ends the merge there, keeping those appended before it and saving nothing.
    void GetSDKtMailInfo(const std::string& data);
    void SaveMailData() const;

    /// The stored text of a list. A record whose title or text holds a separator is written with those texts
    /// percent-encoded and a ninth field marking it; every other record keeps the plain eight fields.
    static std::string EncodeList(const std::vector<MailInfo>& mails);
    /// The mails of a stored text; a record that cannot be read is skipped.
    static std::vector<MailInfo> DecodeList(std::string_view stored);

    MailInfo* Find(int64_t id);
    bool HasUnread() const;
    /// Gives every reward of the mail and marks it claimed; a mail claimed before gives nothing and returns false.
    static bool GiveRewards(MailInfo& mail);

private:
    static std::optional<MailInfo> DecodeRecord(std::string_view record);
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // the server's answer may come after the box is gone
};

}  // namespace mortwake
