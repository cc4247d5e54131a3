/*
 * Carries deferred callbacks from any thread to the main thread through one locked queue, emptied
 * by one callback per frame. GHandler's timers do not run their callbacks directly but append them
 * to that queue, so a callback runs later than its wait by the frames spent on those queued ahead
 * of it.
 */
#include "sdk/adverts/ad_handler.h"

#include <deque>
#include <mutex>

#include "engine/core/describe.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/platform/timers.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace mortwake {

DESCRIBE(AdHandler, Component, FIELDS(), METHODS());

namespace {

struct Queue {
    std::mutex mutex;
    std::deque<std::function<void()>> actions;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

Ref<AdHandler>& TheInstance() {
    static Ref<AdHandler> instance;
    return instance;
}

}  // namespace

AdHandler& AdHandler::Instance() {
    Ref<AdHandler>& instance = TheInstance();
    if (!instance) {
        SceneObject& object = World::Current().CreateObject(kObjectName);
        instance = &object.AddComponent<AdHandler>();
    }
    return *instance;
}

// Only appends: nothing runs until Instance has made the component that receives the frames.
void AdHandler::ExecuteOnMainThread(std::function<void()> action) {
    Queue& queue = TheQueue();
    std::lock_guard guard(queue.mutex);
    queue.actions.push_back(std::move(action));
}

size_t AdHandler::QueuedCount() {
    Queue& queue = TheQueue();
    std::lock_guard guard(queue.mutex);
    return queue.actions.size();
}

void AdHandler::OnWake() {
    GetWorld().KeepAcrossLoads(Owner());
}

void AdHandler::OnFrame() {
    RunOne();
}

bool AdHandler::RunOne() {
    std::function<void()> action;
    {
        Queue& queue = TheQueue();
        std::lock_guard guard(queue.mutex);
        if (queue.actions.empty()) return false;
        // Moved out so that the lock is released before the call; std::mutex is not recursive, and
        // a callback that queues another would otherwise lock it twice.
        action = std::move(queue.actions.front());
        queue.actions.pop_front();
    }
    if (action) fault::Guard("advert handler", action);
    return true;
}

AdTimer GHandler::WaitForMillSeconds(int64_t milliseconds, std::function<void()> callback) {
    if (!callback) return 0;
    Timers* timers = Timers::Current();
    if (!timers) {
        log::Error("advert timer: no timers installed");
        return 0;
    }
    // The program's timers run this on the main thread, where the handler may be made.
    return timers->Start(static_cast<double>(milliseconds), Action<>::Static([callback = std::move(callback)] {
                             // Makes sure a handler exists to empty the queue; without one the
                             // callback would wait there unrun.
                             AdHandler::Instance();
                             AdHandler::ExecuteOnMainThread(callback);
                         }));
}

void GHandler::Stop(AdTimer timer) {
    if (timer == 0) return;
    if (Timers* timers = Timers::Current()) timers->Stop(timer);
}

}  // namespace mortwake
