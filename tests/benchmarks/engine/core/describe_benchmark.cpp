// How long templates and saves spend finding fields, reading records and parsing JSON.

#include <benchmark/benchmark.h>

#include "engine/core/describe.h"

namespace mortwake {
namespace {

struct Soldier {
    int health = 100;
    float speed = 4;
    float turnSpeed = 360;
    std::string name = "soldier";
    Vec3 aimOffset{0, 1.5f, 0};
    Color tint;
    std::vector<int> drops;
    bool elite = false;
    int armour = 0;
    float reload = 1.5f;
};

}  // namespace

// The benchmark below looks up reload, the last field in this list, so moving it changes what
// FieldByName measures.
DESCRIBE(Soldier, void, FIELDS(health, speed, turnSpeed, name, aimOffset, tint, drops, elite, armour, reload));

namespace {

void FieldByName(benchmark::State& state) {
    // The type is fetched once outside the loop, so only the search by name is timed.
    const TypeInfo* type = Types::Of<Soldier>();
    for (auto _ : state) benchmark::DoNotOptimize(type->FindField("reload"));
}
BENCHMARK(FieldByName);

// Leaves out turnSpeed and armour, so a record that lacks some described fields is what gets read.
const char* kSoldier = R"({"health": 250, "speed": 5.5, "name": "captain", "aimOffset": [0, 1.6, 0.1],
                           "tint": "#c08040", "drops": [1, 2, 3], "elite": true, "reload": 1.2})";

void ReadRecord(benchmark::State& state) {
    Json json = *Json::Parse(kSoldier);
    for (auto _ : state) {
        // A fresh object each time starts from the defaults, so its construction is part of the
        // timing.
        Soldier soldier;
        benchmark::DoNotOptimize(Describe::FromJson(json, soldier));
    }
}
BENCHMARK(ReadRecord);

void ParseTemplate(benchmark::State& state) {
    // A template of some forty objects, each with a component and comments.
    std::string text = "{ // a scene\n \"children\": {\n";
    for (int i = 0; i < 40; ++i) {
        text += "  \"Soldier" + std::to_string(i) + "\": {\"position\": [1.5, 0, " + std::to_string(i) +
                "], /* spawn */ \"Soldier\": " + kSoldier + "},\n";
    }
    text += "}}";
    state.SetBytesProcessed(0);
    for (auto _ : state) benchmark::DoNotOptimize(Json::Parse(text));
    // Total bytes over all iterations, from which the library reports throughput.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ParseTemplate);

void ParseWideObject(benchmark::State& state) {
    // A table of texts by key, as large as a game's string table.
    std::string text = "{";
    for (int i = 0; i < state.range(0); ++i) text += "\"key" + std::to_string(i) + "\": \"text\",";
    // The last entry keeps its trailing comma, as in the template above.
    text += "}";
    for (auto _ : state) benchmark::DoNotOptimize(Json::Parse(text));
}
BENCHMARK(ParseWideObject)->Arg(100)->Arg(5000);

void FindMemberOfWideObject(benchmark::State& state) {
    Json json = Json::MakeObject();
    for (int i = 0; i < state.range(0); ++i) json.Set("key" + std::to_string(i), i);
    // The key added last: with 10 members it is key9. The object and key are built before the
    // loop, so only Find is timed.
    std::string last = "key" + std::to_string(state.range(0) - 1);
    for (auto _ : state) benchmark::DoNotOptimize(json.Find(last));
}
// The two sizes show how the lookup's cost changes with the number of members.
BENCHMARK(FindMemberOfWideObject)->Arg(10)->Arg(5000);

}  // namespace
}  // namespace mortwake
