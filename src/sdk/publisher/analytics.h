#pragma once
// The publisher's analytics events.

#include <memory>
#include <string>

namespace mortwake {

class BridgeObject;

/// Named analytics events to the native analytics class.
class IAnaly {
public:
    virtual ~IAnaly() = default;
    virtual void Init() = 0;
    virtual void SendLog(const std::string& category, const std::string& action, const std::string& label) = 0;
    virtual void SendStreamEvent(const std::string& eventName, const std::string& param, bool newUserEvent) = 0;
    virtual void SendStreamEventJson(const std::string& eventName, const std::string& json, bool newUserEvent) = 0;
};

/// The device's analytics; a missing class leaves the handle empty and every send does nothing.
class AnalyGP : public IAnaly {
public:
    void Init() override;
    void SendLog(const std::string& category, const std::string& action, const std::string& label) override;
    void SendStreamEvent(const std::string& eventName, const std::string& param, bool newUserEvent) override;
    void SendStreamEventJson(const std::string& eventName, const std::string& json, bool newUserEvent) override;

private:
    std::shared_ptr<BridgeObject> java_;
};

/// The editor's analytics: nothing is sent.
class AnalyEditor : public IAnaly {
public:
    void Init() override {}
    void SendLog(const std::string&, const std::string&, const std::string&) override {}
    void SendStreamEvent(const std::string&, const std::string&, bool) override {}
    void SendStreamEventJson(const std::string&, const std::string&, bool) override {}
};

}  // namespace mortwake
