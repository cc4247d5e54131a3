/*
 * Delivers messages by two separate routes. Handler objects sit in one list, and SendGlobalMessage
 * walks it for each message; callbacks are filed by message type and run when a callback is
 * registered for that type, not when a message is sent. Both routes run on the caller's stack and
 * finish before returning.
 */
#include "app/global_message.h"

#include <algorithm>

namespace mortwake {

DESCRIBE_ENUM(GameMessageType, Translate, PlayerDie, NpcDie, GameMode_Player, GameMode_Snipe, GameMode_Animation,
              CameraAction_Start, CameraAction_End, Player_Hurt, GameMode_Cannon, BossArrivePosition, Player_Dead,
              NPC_Hurt, Container_Arrive, Container_Start, Container_Stop, GetOn_Container, GetOff_Container,
              Container_Hurt, Container_Die, Player_InFront, Player_InBehind, CG, GuideQTE, BossLockHp, BossUnLockHp,
              Climb_OPEN, Climb_CLOSE, TeachStepChanged, StartReload, EndReload, GameModeChanged, GamePaused,
              GameResumed);
DESCRIBE(GlobalMessage, Component);

void GlobalMessage::OnWake() {
    GetWorld().KeepAcrossLoads(Owner());
}

void GlobalMessage::OnDestroy() {
    Singleton::OnDestroy();
    dic_.clear();
    allHandlers_.clear();
}

void GlobalMessage::RegisterMessageHandler(IMessageHandler& handler) {
    allHandlers_.emplace_back(&handler);
}

void GlobalMessage::RemoveMessageHandler(IMessageHandler& handler) {
    Ref<IMessageHandler> wanted(&handler);
    auto found = std::find(allHandlers_.begin(), allHandlers_.end(), wanted);
    if (found != allHandlers_.end()) allHandlers_.erase(found);
}

void GlobalMessage::SendGlobalMessage(GameMessageType type) {
    // Counts by index because a handler may register or remove handlers during its call, which
    // would invalidate an iterator. With A, B and C listed, A removing itself at i = 0 moves B to
    // 0, and the loop goes on at 1 with C.
    for (size_t i = 0; i < allHandlers_.size(); ++i) {
        // A destroyed handler that never unregistered is passed over; its entry stays until it is removed.
        IMessageHandler* handler = allHandlers_[i].TryGet();
        if (handler) fault::Guard("message handler", [&] { handler->HandleMessage(type); });
    }
}

void GlobalMessage::RegisteMessageCallback(GameMessageType type, Action<> callback) {
    auto& callbacks = dic_[type];
    callbacks.push_back(std::move(callback));
    std::erase_if(callbacks, [](const Action<>& listed) { return !listed; });
    // Runs over a copy, since a callback may change this type's list while it is being walked. A
    // callback removed meanwhile still runs this once. The new one runs last, unless it was empty
    // and has just been dropped.
    auto running = callbacks;
    for (const Action<>& listed : running) listed();
}

void GlobalMessage::RemoveMessageCallback(GameMessageType type, const Action<>& callback) {
    auto found = dic_.find(type);
    if (found == dic_.end()) return;
    auto listed = std::find(found->second.begin(), found->second.end(), callback);
    if (listed != found->second.end()) found->second.erase(listed);
}

}  // namespace mortwake
