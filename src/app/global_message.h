#pragma once

#include <map>
#include <vector>

#include "app/game_message_type.h"
#include "app/singleton.h"
#include "engine/core/action.h"

namespace mortwake {

/// The message bus: a synchronous broadcast to every registered handler, in registration order.
class GlobalMessage : public Singleton<GlobalMessage> {
public:
    /// Appends the handler; a second registration makes it hear each message twice.
    void RegisterMessageHandler(IMessageHandler& handler);
    /// Removes the first registration of the handler, if any.
    void RemoveMessageHandler(IMessageHandler& handler);
    /// Calls every handler, by position, before returning. The length is read again before each step, so a handler
    /// registered meanwhile hears this message, and one that removes itself makes the next one miss it.
    void SendGlobalMessage(GameMessageType type);

    /// The per-kind route: adds the callback, then runs that kind's callbacks once, dropping those whose owner is gone.
    void RegisteMessageCallback(GameMessageType type, Action<> callback);
    void RemoveMessageCallback(GameMessageType type, const Action<>& callback);

    int HandlerCount() const { return static_cast<int>(allHandlers_.size()); }

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    std::vector<Ref<IMessageHandler>> allHandlers_;
    std::map<GameMessageType, std::vector<Action<>>> dic_;
};

/// The bus, or nullptr during shutdown.
inline GlobalMessage* Bus() {
    return GlobalMessage::Instance();
}

}  // namespace mortwake
