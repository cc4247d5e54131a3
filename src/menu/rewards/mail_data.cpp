/*
 * Keeps the mail list as one line of text in the preference store and merges the server's list
 * into it. Construction decodes the stored mails first and then asks the server; the reply is
 * parsed mail by mail, and ids not yet known are appended and saved. EncodeList and DecodeRecord
 * share one field order and have to change together. The mailList entries are the live state, so
 * whoever changes a flag has to call SaveMailData to keep it.
 */
#include "menu/rewards/mail_data.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "data/items/item_base_data_manage.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/preferences.h"
#include "sdk/publisher/krv_sdk.h"
#include "sdk/publisher/user_service.h"

namespace mortwake {

namespace {

// Mail 7 with text "Hi", title "Gift" and rewards 12 x 3 and 15 x 1 is stored as
// "7;Hi;Gift;12=15=;3=1=;0;0;0,".
constexpr char kRecordEnd = ',';
constexpr char kFieldSeparator = ';';
constexpr char kListEnd = '=';
constexpr size_t kPlainFields = 8;
constexpr const char* kEncodedMark = "1";

// Only these two characters would split a record in the wrong place. "=" matters only inside the
// number lists, and "%" only in records that carry the encoded mark.
bool NeedsEncoding(const std::string& text) {
    return text.find_first_of(",;") != std::string::npos;
}

// Percent-encodes the separators and the escape itself, so that the text reads back whole.
std::string Encode(std::string_view text) {
    // "50%, now" becomes "50%25%2C now". The escape sign is encoded too, or a "%2C" typed in the
    // text would come back as a comma.
    std::string out;
    for (const char c : text) {
        if (c == '%' || c == kRecordEnd || c == kFieldSeparator || c == kListEnd) {
            out += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<std::string> Decode(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // An escape needs two more characters, so a text ending in "%2" is rejected.
        if (i + 2 >= text.size()) return std::nullopt;
        const std::string hex(text.substr(i + 1, 2));
        // Checked first because std::stoi throws on text without a number and would accept "2G" as
        // 2.
        if (!std::isxdigit(static_cast<unsigned char>(hex[0])) || !std::isxdigit(static_cast<unsigned char>(hex[1])))
            return std::nullopt;
        out += static_cast<char>(std::stoi(hex, nullptr, 16));
        // Together with the loop's own step this moves past all three characters of the escape.
        i += 2;
    }
    return out;
}

std::string NumberList(const std::vector<int>& numbers) {
    std::string out;
    for (const int n : numbers) out += std::to_string(n) + kListEnd;
    return out;
}

// One unreadable number rejects the whole list, since dropping it would shift the later ids
// against their counts.
std::optional<std::vector<int>> ReadNumberList(std::string_view field) {
    std::vector<int> numbers;
    for (const std::string& piece : text::Split(field, std::string(1, kListEnd), true)) {
        const std::optional<int> n = text::ParseInt(piece);
        if (!n) return std::nullopt;
        numbers.push_back(*n);
    }
    return numbers;
}

// A server value's text: a string as it is, anything else as its JSON.
std::string TextForm(const Json& value) {
    return value.IsString() ? value.AsString() : value.Dump();
}

// A server reward entry: an ignored lead, the item id and the count, joined by "_".
bool ReadReward(const Json& entry, MailInfo& mail) {
    // "a_12_3" gives item 12 three times; fields after the third are ignored.
    const std::vector<std::string> fields = text::Split(TextForm(entry), "_");
    if (fields.size() < 3) return false;
    const std::optional<int> id = text::ParseInt(fields[1]);
    const std::optional<int> count = text::ParseInt(fields[2]);
    if (!id || !count) return false;
    // Both numbers are added only after both were read, which keeps the two lists parallel.
    mail.RewardIds.push_back(*id);
    mail.RewardCounts.push_back(*count);
    return true;
}

// The value may be an object or a string holding one. Lacking an object, a "data" entry or text in
// it means a mail without rewards, which is valid; a "data" of another kind or one bad entry makes
// the mail malformed.
bool ReadRewards(const Json& value, MailInfo& mail) {
    // Declared outside the branch because object may point into it until the end of the function.
    std::optional<Json> parsed;
    const Json* object = &value;
    if (!value.IsObject()) {
        parsed = Json::Parse(TextForm(value));
        object = parsed ? &*parsed : nullptr;
    }
    if (!object || !object->IsObject()) return true;  // no rewards
    const Json* list = object->Find("data");
    if (!list || TextForm(*list).empty()) return true;
    if (!list->IsArray()) return false;
    return std::all_of(list->Elements().begin(), list->Elements().end(),
                       [&mail](const Json& entry) { return ReadReward(entry, mail); });
}

// One server mail, or nothing when it is malformed.
std::optional<MailInfo> ReadServerMail(const Json& object) {
    // The caller has already checked that "id" is present, so it is used below without a null
    // test; the other three are tested here.
    const Json* id = object.Find("id");
    const Json* content = object.Find("content");
    const Json* title = object.Find("title");
    const Json* value = object.Find("value");
    if (!id->IsString() || !content || content->IsNull() || !title || title->IsNull() || !value || value->IsNull())
        return std::nullopt;
    const std::optional<int64_t> number = text::ParseInt64(id->AsString());
    if (!number) return std::nullopt;
    // The state flags keep their defaults of 0, so a new mail starts unread, unclaimed and not
    // deleted.
    MailInfo mail;
    mail.ID = *number;
    mail.Content = TextForm(*content);
    mail.Title = TextForm(*title);
    if (!ReadRewards(*value, mail)) return std::nullopt;
    return mail;
}

}  // namespace

MailData::MailData() {
    SetMailData();
}

MailData::~MailData() = default;

void MailData::SetMailData() {
    // Loaded before the request, so that the merge can recognise the ids already stored whenever
    // the reply comes.
    mailList = GetLocalMailList();
    // The callback holds only a weak reference: a shared one would keep the flag alive itself, and
    // the check before touching this would then always pass.
    std::weak_ptr<bool> alive = alive_;
    KRVSDK::user().Impl().GetMailList([this, alive](const std::string& data) {
        if (alive.lock()) GetSDKtMailInfo(data);
    });
}

std::vector<MailInfo> MailData::GetLocalMailList() {
    Preferences* store = Preferences::Current();
    return store ? DecodeList(store->GetText(kLocalMailKey)) : std::vector<MailInfo>{};
}

void MailData::GetSDKtMailInfo(const std::string& data) {
    log::Info("mail list: {}", data);
    if (data.empty()) return;
    const std::optional<Json> reply = Json::Parse(data);
    const Json* list = reply && reply->IsObject() ? reply->Find("data") : nullptr;
    if (!list || !list->IsArray()) return;
    for (const Json& object : list->Elements()) {
        // An element that is not an object ends the merge without saving, while an object lacking
        // an id is merely passed over.
        if (!object.IsObject()) return;
        if (!object.Contains("id")) continue;
        std::optional<MailInfo> mail = ReadServerMail(object);
        // The mails appended so far stay in mailList, so a later SaveMailData for another reason
        // still writes them.
        if (!mail) {
            log::Error("a malformed server mail ends the merge: {}", object.Dump());
            return;
        }
        // As each new mail is appended before the next is looked up, this also drops an id
        // repeated within one reply.
        if (!Find(mail->ID)) mailList.push_back(std::move(*mail));
    }
    SaveMailData();
}

void MailData::SaveMailData() const {
    if (Preferences* store = Preferences::Current()) store->SetText(kLocalMailKey, EncodeList(mailList));
}

std::string MailData::EncodeList(const std::vector<MailInfo>& mails) {
    std::string out;
    for (const MailInfo& mail : mails) {
        // One mark covers both texts, so a separator in either causes both to be encoded.
        const bool encoded = NeedsEncoding(mail.Content) || NeedsEncoding(mail.Title);
        std::vector<std::string> fields{std::to_string(mail.ID),
                                        encoded ? Encode(mail.Content) : mail.Content,
                                        encoded ? Encode(mail.Title) : mail.Title,
                                        NumberList(mail.RewardIds),
                                        NumberList(mail.RewardCounts),
                                        std::to_string(mail.isHave),
                                        std::to_string(mail.isGet),
                                        std::to_string(mail.isDelect)};
        if (encoded) fields.emplace_back(kEncodedMark);
        out += text::Join(fields, std::string(1, kFieldSeparator)) + kRecordEnd;
    }
    return out;
}

std::vector<MailInfo> MailData::DecodeList(std::string_view stored) {
    std::vector<MailInfo> mails;
    // Splitting comes before decoding: an encoded comma is still "%2C" here and cannot cut a
    // record in two.
    for (const std::string& record : text::Split(stored, std::string(1, kRecordEnd), true)) {
        if (std::optional<MailInfo> mail = DecodeRecord(record)) {
            mails.push_back(std::move(*mail));
        } else {
            // The skipped record is not in the returned list, so it is gone from the store after
            // the next save.
            log::Warning("an unreadable stored mail was skipped: {}", record);
        }
    }
    return mails;
}

std::optional<MailInfo> MailData::DecodeRecord(std::string_view record) {
    const std::vector<std::string> fields = text::Split(record, std::string(1, kFieldSeparator));
    // Nine fields count only if the last is the mark; any other shape is refused before the fields
    // are read by index.
    const bool encoded = fields.size() == kPlainFields + 1 && fields.back() == kEncodedMark;
    if (fields.size() != kPlainFields && !encoded) return std::nullopt;
    const std::optional<int64_t> id = text::ParseInt64(fields[0]);
    const std::optional<std::vector<int>> ids = ReadNumberList(fields[3]);
    const std::optional<std::vector<int>> counts = ReadNumberList(fields[4]);
    const std::optional<int> isHave = text::ParseInt(fields[5]);
    const std::optional<int> isGet = text::ParseInt(fields[6]);
    const std::optional<int> isDelect = text::ParseInt(fields[7]);
    // Lists of unequal length are refused because GiveRewards reads both with the same index.
    if (!id || !ids || !counts || ids->size() != counts->size() || !isHave || !isGet || !isDelect) return std::nullopt;
    // Without the mark the text is taken as it stands, so a plain "100%" is not mistaken for a
    // broken escape.
    const std::optional<std::string> content = encoded ? Decode(fields[1]) : fields[1];
    const std::optional<std::string> title = encoded ? Decode(fields[2]) : fields[2];
    if (!content || !title) return std::nullopt;
    MailInfo mail;
    mail.ID = *id;
    mail.Content = *content;
    mail.Title = *title;
    mail.RewardIds = *ids;
    mail.RewardCounts = *counts;
    mail.isHave = *isHave;
    mail.isGet = *isGet;
    mail.isDelect = *isDelect;
    return mail;
}

// The pointer leads into mailList and may dangle once a mail is appended, so keep the id rather
// than the pointer.
MailInfo* MailData::Find(int64_t id) {
    auto found = std::find_if(mailList.begin(), mailList.end(), [id](const MailInfo& mail) { return mail.ID == id; });
    return found == mailList.end() ? nullptr : &*found;
}

// Deleted mails are not left out here, so deleting has to set isHave as well.
bool MailData::HasUnread() const {
    return std::any_of(mailList.begin(), mailList.end(), [](const MailInfo& mail) { return mail.isHave == 0; });
}

// Only isGet changes here; setting isHave and saving the list are left to the caller.
bool MailData::GiveRewards(MailInfo& mail) {
    if (mail.isGet == 1) return false;
    for (size_t i = 0; i < mail.RewardIds.size(); ++i)
        ItemBaseDataManage::CollectData(mail.RewardIds.at(i), mail.RewardCounts.at(i));
    mail.isGet = 1;
    return true;
}

}  // namespace mortwake
