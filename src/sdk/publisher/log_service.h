/*
 * Declares the operations that fill and send one log record, with an implementation that forwards
 * them to a native class and one that ignores them. A caller opens a record by type, sets the
 * fields it needs and sends it under the same type. The values are not held in these classes:
 * LogGP passes each one on at once and keeps only the class handle. The method names in its inline
 * bodies must therefore match the native class exactly.
 */
#pragma once
// The platform end of the publisher's structured logs.

#include <memory>
#include <string>

namespace mortwake {

// A forward declaration is enough, since only a shared_ptr to it is held here.
class BridgeObject;

/// One record at a time goes to the native log class: InitLog(type), setters, SendLog(type).
class ILog {
public:
    // KRVControl holds the chosen log as a unique_ptr to ILog, so destruction goes through the
    // base and has to be virtual.
    virtual ~ILog() = default;
    // Has to run before the first record: LogGP drops its calls until the native class is found.
    virtual void Init() = 0;
    // LogSender opens type 1 for play, 2 for consumption and 8 for pages.
    virtual void InitLog(int logType) = 0;
    virtual void SendLog(int logType) = 0;
    // The death setters fill the play record, which LogSender also sends for battle starts and
    // wins, not just for defeats.
    virtual void SetDeathScore(int value) = 0;
    virtual void SetDeathDistance(int value) = 0;
    // A number despite its name: LogSender puts the level from the game's callback here.
    virtual void SetDeathRoadName(int value) = 0;
    virtual void SetDeathRevieveCount(int value) = 0;
    virtual void SetDeathItemCosts(const std::string& value) = 0;
    virtual void SetDeathDiamondNum(int value) = 0;
    // Carries LogSender's code: -100 for a start, 1 for a win, 0 for a loss.
    virtual void SetDeathResult(int value) = 0;
    virtual void SetDeathItems(const std::string& value) = 0;
    virtual void SetDeathGameStar(int value) = 0;
    virtual void SetDeathCoinCollection(int value) = 0;
    // In seconds, as LogSender passes it.
    virtual void SetDeathGameTime(int value) = 0;
    virtual void SetDeathPath(int value) = 0;
    virtual void SetDeathHeroId(const std::string& value) = 0;
    virtual void SetConsumeItemId(int value) = 0;
    virtual void SetConsumeDistance(int value) = 0;
    virtual void SetConsumeMaxLevel(int value) = 0;
    // LogSender passes coinOrDiamondId here, an id rather than a count.
    virtual void SetConsumeCardNum(int value) = 0;
    // Receives the cost of the purchase, whichever id went to SetConsumeCardNum.
    virtual void SetConsumeDiamondNum(int value) = 0;
    virtual void SetConsumePath(int value) = 0;
    // Text rather than a number, because LogSender puts "1_" or "4_" in front of the item id.
    virtual void SetConsumeHeroId(const std::string& value) = 0;
    // LogSender sends 1 when its isPage is true and 2 otherwise.
    virtual void SetPageType(int value) = 0;
    virtual void SetPageFrom(const std::string& value) = 0;
    virtual void SetPageTo(const std::string& value) = 0;
    virtual void SetPageRemark(const std::string& value) = 0;

    /// The shared report of an operation a platform lacks.
    static void PrintNotImpl(const std::string& method);
};

/// The device's log: each operation is one static call on the native log class; dropped without it.
class LogGP : public ILog {
public:
    void Init() override;
    // The native name ends in an extra T, unlike the other operations, whose native names follow
    // the C++ ones.
    void InitLog(int v) override { Call("initLogT", v); }
    void SendLog(int v) override { Call("sendLog", v); }
    void SetDeathScore(int v) override { Call("setDeathScore", v); }
    void SetDeathDistance(int v) override { Call("setDeathDistance", v); }
    void SetDeathRoadName(int v) override { Call("setDeathRoadName", v); }
    void SetDeathRevieveCount(int v) override { Call("setDeathRevieveCount", v); }
    void SetDeathItemCosts(const std::string& v) override { Call("setDeathItemCosts", v); }
    void SetDeathDiamondNum(int v) override { Call("setDeathDiamondNum", v); }
    void SetDeathResult(int v) override { Call("setDeathResult", v); }
    void SetDeathItems(const std::string& v) override { Call("setDeathItems", v); }
    void SetDeathGameStar(int v) override { Call("setDeathGameStar", v); }
    void SetDeathCoinCollection(int v) override { Call("setDeathCoinCollection", v); }
    void SetDeathGameTime(int v) override { Call("setDeathGameTime", v); }
    void SetDeathPath(int v) override { Call("setDeathPath", v); }
    void SetDeathHeroId(const std::string& v) override { Call("setDeathHeroId", v); }
    void SetConsumeItemId(int v) override { Call("setConsumeItemId", v); }
    void SetConsumeDistance(int v) override { Call("setConsumeDistance", v); }
    void SetConsumeMaxLevel(int v) override { Call("setConsumeMaxLevel", v); }
    void SetConsumeCardNum(int v) override { Call("setConsumeCardNum", v); }
    void SetConsumeDiamondNum(int v) override { Call("setConsumeDiamondNum", v); }
    void SetConsumePath(int v) override { Call("setConsumePath", v); }
    void SetConsumeHeroId(const std::string& v) override { Call("setConsumeHeroId", v); }
    void SetPageType(int v) override { Call("setPageType", v); }
    void SetPageFrom(const std::string& v) override { Call("setPageFrom", v); }
    void SetPageTo(const std::string& v) override { Call("setPageTo", v); }
    void SetPageRemark(const std::string& v) override { Call("setPageRemark", v); }

private:
    // The setter's parameter type picks the overload and so decides whether the native method
    // receives an int or a string. Changing that type changes the native signature the call needs.
    void Call(const char* method, int value);
    void Call(const char* method, const std::string& value);
    // Empty before Init and after a failed lookup; both Call overloads test it first.
    std::shared_ptr<BridgeObject> java_;
};

/// The editor's log: every operation does nothing.
class LogEditor : public ILog {
public:
    // The empty bodies are required: a pure virtual added to ILog needs an override here too, or
    // KRVControl can no longer create this class.
    void Init() override {}
    void InitLog(int) override {}
    void SendLog(int) override {}
    void SetDeathScore(int) override {}
    void SetDeathDistance(int) override {}
    void SetDeathRoadName(int) override {}
    void SetDeathRevieveCount(int) override {}
    void SetDeathItemCosts(const std::string&) override {}
    void SetDeathDiamondNum(int) override {}
    void SetDeathResult(int) override {}
    void SetDeathItems(const std::string&) override {}
    void SetDeathGameStar(int) override {}
    void SetDeathCoinCollection(int) override {}
    void SetDeathGameTime(int) override {}
    void SetDeathPath(int) override {}
    void SetDeathHeroId(const std::string&) override {}
    void SetConsumeItemId(int) override {}
    void SetConsumeDistance(int) override {}
    void SetConsumeMaxLevel(int) override {}
    void SetConsumeCardNum(int) override {}
    void SetConsumeDiamondNum(int) override {}
    void SetConsumePath(int) override {}
    void SetConsumeHeroId(const std::string&) override {}
    void SetPageType(int) override {}
    void SetPageFrom(const std::string&) override {}
    void SetPageTo(const std::string&) override {}
    void SetPageRemark(const std::string&) override {}
};

}  // namespace mortwake
