/*
 * Checks how singleton managers come into being and how the message bus delivers to its listeners.
 * Instance() finds, builds or declines to build a manager in the fixture's World. Listeners append
 * their name and the message number to the shared `heard` list, so one comparison covers both who
 * was called and in what order. That list outlives a single test, so a new test that reads it has
 * to clear it first.
 */
#include "app/global_message.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/files.h"
#include "support/temp_folder.h"

namespace mortwake {
namespace {

/// A manager with a template of its own, to show which way Instance() made it.
class TemplateManager : public Singleton<TemplateManager> {
public:
    int wakes = 0;

protected:
    void OnWake() override { ++wakes; }
};
DESCRIBE(TemplateManager, Component);

std::vector<std::string> heard;

struct Listener : Component, IMessageHandler {
    std::string name;
    // Runs after the message is recorded, so a handler can change the bus's list in the middle of
    // a broadcast; when empty it is skipped.
    std::function<void(GameMessageType)> also;
    void HandleMessage(GameMessageType type) override {
        heard.push_back(name + ":" + std::to_string(static_cast<int>(type)));
        if (also) also(type);
    }
};

class BusTest : public ::testing::Test {
protected:
    Listener& Make(std::string name) {
        auto& listener = world.CreateObject(name).AddComponent<Listener>();
        listener.name = std::move(name);
        return listener;
    }
    World world;
};

TEST_F(BusTest, ManagersAreMadeOnceAndNeverAfterTheirEnd) {
    GlobalMessage* bus = GlobalMessage::Instance();
    ASSERT_TRUE(bus);
    EXPECT_EQ("(singleton) GlobalMessage", bus->Owner().Name());
    EXPECT_EQ(bus, GlobalMessage::Instance());
    EXPECT_EQ(1u, world.Roots().size());

    world.Destroy(bus->Owner());
    world.Step(0.02f);
    // Once its manager has been destroyed, Instance() answers null instead of building a second
    // one, so callers must be ready for null.
    EXPECT_EQ(nullptr, GlobalMessage::Instance());
    EXPECT_TRUE(world.Roots().empty());
}

TEST_F(BusTest, AManagerInTheSceneIsTakenAsItIsAndATemplateIsUsedWhenThereIsOne) {
    testing::TempFolder folder;
    Files::SetResourceBase(folder.Path());
    // The tag "Made" comes only from this template, so reading it back shows that the file was
    // used. The file has to exist before Instance() is first called.
    folder.Write("Resources/Singleton/TemplateManager.json", R"({"tag": "Made", "TemplateManager": {}})");
    TemplateManager* made = TemplateManager::Instance();
    ASSERT_TRUE(made);
    EXPECT_EQ("Made", made->Owner().Tag());
    EXPECT_EQ("(singleton) TemplateManager", made->Owner().Name());
    EXPECT_EQ(1, made->wakes);

    auto& placed = world.CreateObject("Placed").AddComponent<GlobalMessage>();
    EXPECT_EQ(&placed, GlobalMessage::Instance());
    EXPECT_EQ("Placed", placed.Owner().Name());
}

TEST_F(BusTest, BroadcastsInOrderWithTheListChangingOnTheWay) {
    GlobalMessage& bus = *GlobalMessage::Instance();
    Listener& a = Make("a");
    Listener& b = Make("b");
    Listener& c = Make("c");
    Listener& late = Make("late");
    bus.RegisterMessageHandler(a);
    bus.RegisterMessageHandler(b);
    bus.RegisterMessageHandler(a);  // twice: hears twice
    bus.SendGlobalMessage(GameMessageType::Translate);
    EXPECT_EQ((std::vector<std::string>{"a:1", "b:1", "a:1"}), heard);

    // Takes out only the first entry of `a`: the list a, b, a becomes b, a, the order heard next.
    bus.RemoveMessageHandler(a);
    bus.RemoveMessageHandler(c);  // never registered: nothing
    heard.clear();
    bus.SendGlobalMessage(GameMessageType::PlayerDie);
    EXPECT_EQ((std::vector<std::string>{"b:2", "a:2"}), heard);

    // b removes itself and adds `late`: a, after it, is skipped this time; `late` hears it.
    b.also = [&](GameMessageType) {
        // With the list b, a, removing b at index 0 moves a into its place, and `late` lands at
        // index 1, where delivery goes on.
        bus.RemoveMessageHandler(b);
        bus.RegisterMessageHandler(late);
    };
    heard.clear();
    bus.SendGlobalMessage(static_cast<GameMessageType>(40));
    EXPECT_EQ((std::vector<std::string>{"b:40", "late:40"}), heard);
}

}  // namespace
}  // namespace mortwake
