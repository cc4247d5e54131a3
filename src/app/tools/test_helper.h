#pragma once

#include <functional>
#include <map>
#include <string>

namespace mortwake {

/// The door through which the publisher's desktop stand-ins reach a request tester, when one is present.
///
/// A tester registers itself by name; nothing in the game refers to it otherwise, so a build without one behaves
/// as a phone does: every request is refused and nothing is answered.
class TestHelper {
public:
    using Answer = std::function<void(const std::string&)>;
    using Datas = std::map<std::string, std::string>;
    /// A tester: takes the request and answers through `callback` whenever it has a reply.
    using Service =
        std::function<void(const std::string& tag, const std::string& plat, const Datas& datas, Answer callback)>;

    /// Hands the request to the tester. False, and nothing is called, when there is none.
    static bool Invoke(const std::string& tag, const std::string& plat, const Datas& datas, Answer callback);
    /// Registers the tester, or removes it with an empty service.
    static void SetService(Service service);

private:
    static inline Service service_;
};

}  // namespace mortwake
