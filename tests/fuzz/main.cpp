// The fuzzer: feeds damaged copies of good inputs to the readers of what comes from outside the game (the advert
// configuration and events, mail from the server and as stored, saved records, LZMA streams) and stops at the
// first input that crashes a reader, lets an exception out or breaks what the reader promises.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/gear/equipment_data.h"
#include "data/items/consume_data.h"
#include "data/player/player_data.h"
#include "data/player/record_count_manager.h"
#include "data/role/role_data.h"
#include "data/stages/stage_data.h"
#include "data/store/store_data.h"
#include "data/task/daily_task_data.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_part_data.h"
#include "desktop/local_publisher.h"
#include "engine/core/clock.h"
#include "engine/core/describe.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/files.h"
#include "engine/platform/lzma_alone.h"
#include "engine/platform/preferences.h"
#include "engine/platform/timers.h"
#include "engine/scene/world.h"
#include "menu/rewards/mail_data.h"
#include "sdk/adverts/ad_config.h"
#include "sdk/adverts/ad_events.h"
#include "stage/prop_data.h"
#include "support/temp_folder.h"

using namespace mortwake;

namespace {

/// One reader under test: good inputs to start from, and a check that answers what went wrong with an input.
struct Target {
    // Must hold at least one input: the main loop and Mutate both pick from it by random index. An
    // empty string is a valid seed.
    std::vector<std::string> seeds;
    // Answers nullopt when all is well. Refusing an input counts as well; only a broken promise is
    // described.
    std::function<std::optional<std::string>(const std::string&)> check;
};

// Builds the string byte by byte, so zero bytes stay in it where a C string would end at the first
// one.
std::string Bytes(std::initializer_list<int> bytes) {
    std::string out;
    for (int byte : bytes) out += static_cast<char>(byte);
    return out;
}

/// Pieces that readers of text treat specially, spliced in now and then.
const std::vector<std::string> kTokens = {"\"",         "{",           "}",
                                          "[",          "]",           ",",
                                          ":",          "|",           "#",
                                          ";",          "%",           "%zz",
                                          "\\",         "\\u0000",     "-",
                                          "-1",         "0",           "1e999",
                                          "2147483648", "-2147483649", "9223372036854775808",
                                          "null",       "true",        "\"\"",
                                          "{}",         "[]",          std::string(1, '\0'),
                                          "\xff",       "\xc3",        "NaN",
                                          "    ",       "\n",          "/*",
                                          "//"};

/// Damages a copy of `input` in one to four ways: flipped bits, bytes set, put in or taken out, a stretch
/// doubled, a token spliced in, the end cut off, or a piece of another good input grafted on.
std::string Mutate(const std::string& input, const std::vector<std::string>& seeds, Random& random) {
    std::string out = input;
    // Range leaves out its upper bound, so this gives 1 to 4, and the switch below gets 0 to 8.
    int changes = random.Range(1, 5);
    for (int change = 0; change < changes; ++change) {
        // Picks a position in the text as it stands after the earlier changes. With no extra the
        // result is an index of an existing byte, so callers first check that the text is not
        // empty; with 1 it may also be the end, which suits inserting and cutting and works on an
        // empty text.
        auto at = [&](size_t extra = 0) {
            return static_cast<size_t>(random.Range(0, static_cast<int>(out.size() + extra)));
        };
        switch (random.Range(0, 9)) {
            case 0:
                // Flips one bit, since the shift is 0 to 7.
                if (!out.empty()) out[at()] ^= static_cast<char>(1 << random.Range(0, 8));
                break;
            case 1:
                if (!out.empty()) out[at()] = static_cast<char>(random.Range(0, 256));
                break;
            case 2: out.insert(at(1), 1, static_cast<char>(random.Range(0, 256))); break;
            case 3:
                if (!out.empty()) {
                    size_t from = at();
                    // Takes out 1 to 8 bytes; erase stops at the end of the text by itself when
                    // fewer are left.
                    out.erase(from, static_cast<size_t>(random.Range(1, 9)));
                }
                break;
            case 4:
                if (!out.empty()) {
                    size_t from = at();
                    // Up to 32 bytes are copied out before the insertion, which may land anywhere,
                    // even inside the stretch they came from.
                    std::string piece = out.substr(from, static_cast<size_t>(random.Range(1, 33)));
                    out.insert(at(1), piece);
                }
                break;
            // Two of the nine numbers lead here, so tokens are spliced in twice as often as any
            // other single kind of damage.
            case 5:
            case 6: out.insert(at(1), kTokens.at(random.Range(0, static_cast<int>(kTokens.size())))); break;
            // The new length is 0 to the present size, so this only shortens, or leaves the text
            // as it is.
            case 7: out.resize(at(1)); break;
            default: {
                const std::string& other = seeds.at(random.Range(0, static_cast<int>(seeds.size())));
                // `from` may equal the seed's length, where substr gives an empty piece; one
                // further and it would throw. The extra 1 also keeps the range valid for an empty
                // seed.
                size_t from = static_cast<size_t>(random.Range(0, static_cast<int>(other.size() + 1)));
                out.insert(at(1), other.substr(from, static_cast<size_t>(random.Range(1, 65))));
                break;
            }
        }
    }
    return out;
}

/// Reads `text` as a saved record of type T; what it reads must write back and read again unchanged.
template <typename T>
std::optional<std::string> RecordRoundTrip(const std::string& text, const char* name) {
    std::optional<Json> json = Json::Parse(text);
    T record;
    // Text that is not JSON, or not a record of this type, has been refused properly and is no
    // failure.
    if (!json || !Describe::FromJson(*json, record)) return std::nullopt;
    std::string written = Describe::ToJson(record).Dump();
    std::optional<Json> again = Json::Parse(written);
    T reread;
    if (!again || !Describe::FromJson(*again, reread)) return std::string(name) + " does not read back what it wrote";
    // Compares the two written forms and not the input, whose spacing or order of fields need not
    // survive reading.
    if (Describe::ToJson(reread).Dump() != written) return std::string(name) + " changes when written and read again";
    return std::nullopt;
}

/// The stored mail list: whatever is read must be written and read back as the same mails.
std::optional<std::string> MailRoundTrip(const std::vector<MailInfo>& mails) {
    std::string stored = MailData::EncodeList(mails);
    std::vector<MailInfo> again = MailData::DecodeList(stored);
    // Checked first, because the loop below indexes both lists by the same i.
    if (again.size() != mails.size()) return "the stored mail list loses mails";
    if (MailData::EncodeList(again) != stored) return "a stored mail changes when read back";
    for (size_t i = 0; i < mails.size(); ++i) {
        // Equal encodings are not enough: text lost in the first encoding would be missing from
        // both. Comparing with the mails given to this function catches that.
        if (again[i].Title != mails[i].Title || again[i].Content != mails[i].Content) return "a mail's text changes";
    }
    return std::nullopt;
}

// The map keeps its names sorted, which is the order in which "all" runs them. Each check is a
// plain function of its input apart from what the readers themselves keep.
std::map<std::string, Target> Targets() {
    std::map<std::string, Target> targets;
    targets["lzma"] = {
        {Bytes({0x5d, 0x00, 0x00, 0x80, 0x00, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x00, 0x26, 0x9b,
                0xca, 0x47, 0x70, 0x00, 0x27, 0x62, 0xa3, 0x41, 0x36, 0x4a, 0xc7, 0xd7, 0x12, 0x5f, 0x08, 0x45,
                0xbf, 0xc3, 0x95, 0xa0, 0x7b, 0xed, 0x2f, 0x86, 0xd5, 0xd8, 0x5f, 0xff, 0xeb, 0x6c, 0x40, 0x00}),
         Bytes({0x5d, 0x00, 0x00, 0x80, 0x00, 0xe8, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x3c, 0x6f,
                0xfb, 0xbf, 0xfe, 0xa3, 0xb0, 0xba, 0x6c, 0xaa, 0xf7, 0xff, 0xff, 0x9f, 0xec, 0x00, 0x00})},
        [](const std::string& input) -> std::optional<std::string> {
            // A view of the input's own bytes, not a copy; the input outlives the call.
            auto bytes = std::span(reinterpret_cast<const uint8_t*>(input.data()), input.size());
            std::string error;
            auto out = LzmaAlone::Decode(bytes, &error);
            // Two promises are checked: a refusal must come with a reason, and an accepted stream
            // must stay within kMaxUnpacked. Exactly the limit is still allowed.
            if (!out && error.empty()) return "a refused stream gives no reason";
            if (out && out->size() > LzmaAlone::kMaxUnpacked) return "a stream unpacks past the limit";
            return std::nullopt;
        }};
    targets["record"] = {
        {R"({"totalNum":12})", R"({"targetIDIsPass":[true,false,true],"clearState":2})",
         R"({"level":3,"state":"Upgrading","produceTime":"2026-06-01 12:00:00"})",
         R"({"isNew":true,"level":2,"state":2,"produceTime":"2026-06-01 12:00:00Z"})", R"({"buyCount":1,"state":0})",
         R"({"ID":5,"isNew":false,"State":1,"Count":3})",
         R"({"roleID":18001,"fristWeaponID":12001,"passStageID":4,"pvpName":"Ann","equipmentArr":[0,1,0,0,0]})",
         R"({"state":1,"curNum":4,"list":[1,2,3]})"},
        [](const std::string& input) -> std::optional<std::string> {
            // Every input goes through all eleven record types, whichever of them its seed was
            // written for, so a type also meets fields that belong to others. The first problem
            // ends the round.
            for (auto check :
                 {RecordRoundTrip<ConsumSaveData>, RecordRoundTrip<StageSaveData>, RecordRoundTrip<WeaponPartSaveData>,
                  RecordRoundTrip<EquipmentSaveData>, RecordRoundTrip<StoreSaveData>, RecordRoundTrip<PropSaveData>,
                  RecordRoundTrip<PlayerData>, RecordRoundTrip<DailyTaskSaveData>, RecordRoundTrip<WeaponSaveData>,
                  RecordRoundTrip<RoleSaveData>, RecordRoundTrip<RecordCountData>}) {
                if (auto problem = check(input, "a saved record")) return problem;
            }
            return std::nullopt;
        }};
    // The decoder has no way to refuse here: whatever list it makes of the damage, even an empty
    // one, has to survive MailRoundTrip.
    targets["mail-store"] = {
        {"1;Hello;Welcome back;11003=11004=;100=5=;0;0;0,2;Gift%2C;Two%3Bthings;11003=;10=;1;1;0;1,",
         "7;a=b;100%;;;0;0;1,", ""},
        [](const std::string& input) { return MailRoundTrip(MailData::DecodeList(input)); }};
    // One title holds a comma, an equals sign, a semicolon and a percent sign, characters that
    // also turn up as marks in the stored form. Each must come back unchanged after the reply is
    // read, stored and read again.
    targets["mail-reply"] = {
        {R"({"data":[{"id":"41","title":"Hi","content":"Gift","value":{"data":["item_11003_50","item_11004_5"]}}]})",
         R"({"data":[{"id":"42","title":"A,B=C;%","content":"x","value":""},{"id":"43","title":"t","content":"c","value":{"data":[]}}]})"},
        [](const std::string& input) -> std::optional<std::string> {
            MailData box;
            // Emptied so that the round trip below judges only the mails this input brings.
            box.mailList.clear();
            box.GetSDKtMailInfo(input);
            return MailRoundTrip(box.mailList);
        }};
    targets["advert-config"] = {
        {R"({"status":1,"coverParam":[{"site":"3","rate":10,"limit":5}],"data":[{"pool_type":1,"ad_detail":["local|app|key|v10|1|5|10","local|app|key|v30|1|5|30"]},{"pool_type":0,"ad_detail":["local|app|key|s9|0|5|9"]}]})",
         R"({"status":0})"},
        [](const std::string& input) -> std::optional<std::string> {
            // There is no result to judge, so only an exception or a crash fails this target.
            AdConfig::OnAnswer(input);
            return std::nullopt;
        }};
    targets["advert-event"] = {
        {R"({"revert":{"channel":"local","unit":"v10","unitType":1,"pool":1},"code":0,"msg":"ok"})",
         R"({"code":3,"msg":"no fill"})"},
        [](const std::string& input) -> std::optional<std::string> {
            // The native side's report reaches the module's handlers as the loader would pass it on.
            EventData event = LoadEvents::Parse(input);
            LoadEvents::OnShow(1, event);
            // Whether the play succeeded is drawn from the last byte, so the same input takes the
            // same path when run again. A seed ending in a closing brace, 125, gives false; an
            // empty input gives false too, and the test for it must come first because back()
            // needs a byte.
            LoadEvents::OnPlayResult(!input.empty() && input.back() % 2 == 0, 1, event);
            return std::nullopt;
        }};
    return targets;
}

/// The input as a C++ literal, ready for a table of cases.
std::string Literal(const std::string& input) {
    std::string out = "\"";
    // Read as unsigned, or bytes from 0x80 up would turn negative and print as more than two hex
    // digits.
    for (unsigned char c : input) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            char escaped[8];
            // The literal is closed and opened again after each escape, because a hex escape in
            // C++ takes in all hex digits that follow. Byte 1 before an "a" becomes \x01""a and
            // not \x01a. The text is six characters and its end mark, which fits the eight bytes.
            std::snprintf(escaped, sizeof escaped, "\\x%02x\"\"", c);
            out += escaped;
        }
    }
    return out + "\"";
}

}  // namespace

// Returns 0 when no target failed, 1 when at least one did and 2 for an unknown name; CLI11_PARSE
// returns by itself on bad options or a request for help. A failed target does not keep the next
// ones from running.
int main(int argc, char** argv) {
    CLI::App app("Feeds damaged inputs to the game's readers of outside data; fails on the first that breaks one",
                 "fuzz");
    std::vector<std::string> names;
    double seconds = 5;
    std::uint64_t seed = 1;
    app.add_option("TARGET", names, "lzma, record, mail-store, mail-reply, advert-config, advert-event, or all")
        ->required();
    app.add_option("--seconds", seconds, "Seconds for each target (5)");
    app.add_option("--seed", seed, "Seed of the damage (1)");
    CLI11_PARSE(app, argc, argv);

    // The readers log what they refuse; a flood of that would hide the verdict.
    log::SetMinimumLevel(log::Level::Error);
    // Locals are destroyed in reverse order, so the world goes before the timers, the timers
    // before the store and the folder last of all.
    testing::TempFolder folder;
    Files::SetSaveFolder(folder.Path());
    // A fixed time keeps readers that ask the clock from answering differently from run to run.
    Clock::Set(*DateTime::Parse("2026-06-01 12:00:00"));
    auto store = Preferences::Open(folder.Path());
    // In manual mode the loop below decides when timers advance and run.
    Timers timers(Timers::Mode::Manual);
    Timers::SetCurrent(&timers);
    World world;
    LocalPublisher::Install(Json::MakeObject());

    std::map<std::string, Target> targets = Targets();
    // Works only as the sole argument; next to other names "all" is looked up like a target and
    // ends the program with 2.
    if (names == std::vector<std::string>{"all"}) {
        names.clear();
        for (const auto& [name, target] : targets) names.push_back(name);
    }
    int failures = 0;
    for (const std::string& name : names) {
        auto found = targets.find(name);
        if (found == targets.end()) {
            std::fprintf(stderr, "no target \"%s\"\n", name.c_str());
            return 2;
        }
        const Target& target = found->second;
        // Each target starts from the same seed anew, so its sequence of inputs does not depend on
        // which targets ran before it.
        Random random(seed);
        long runs = 0;
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        std::optional<std::string> problem;
        // Kept outside the loops so that the input that failed is still there for the report.
        std::string input;
        while (!problem && std::chrono::steady_clock::now() < end) {
            // The clock is read once per hundred inputs, so a target may run over its time by the
            // rest of a batch. The step after a failing input still counts it, so the number
            // reported includes that input.
            for (int i = 0; i < 100 && !problem; ++i, ++runs) {
                const std::string& seedInput = target.seeds.at(random.Range(0, static_cast<int>(target.seeds.size())));
                // The seeds themselves come first, undamaged and in order: with three seeds, runs
                // 0 to 2 are the seeds and run 3 is the first damaged one. A reader that fails on
                // good input is thus found at once.
                input = runs < static_cast<long>(target.seeds.size()) ? target.seeds.at(runs)
                                                                      : Mutate(seedInput, target.seeds, random);
                try {
                    problem = target.check(input);
                } catch (const std::exception& error) {
                    problem = std::string("an exception got out: ") + error.what();
                }
            }
            // Between batches the timers move on and all that is due is run, so work the readers
            // put off does not pile up. RunOne does the work inside the condition, hence the empty
            // body.
            timers.Advance(1000);
            while (timers.RunOne()) {
            }
            store->Save();
        }
        if (problem) {
            ++failures;
            std::printf("%s: FAILED after %ld inputs: %s\n  input: %s\n", name.c_str(), runs, problem->c_str(),
                        Literal(input).c_str());
        } else {
            std::printf("%s: %ld inputs, clean\n", name.c_str(), runs);
        }
        // Pushes the verdict out before the next target starts, since a crash there would lose
        // what is still in the buffer.
        std::fflush(stdout);
    }
    return failures == 0 ? 0 : 1;
}
