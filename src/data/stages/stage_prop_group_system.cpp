/*
 * Reads a table nested three levels deep, of tables, groups and single drops, and rolls loot from
 * it. Init has to run first, because the lookups do not load anything themselves. A table's draw
 * rolls each group on its own, so one call can yield several items, one, or none.
 */
#include "data/stages/stage_prop_group_system.h"

#include <charconv>
#include <string>

#include "data/data_change.h"
#include "engine/core/random.h"

namespace mortwake {
namespace {

int Attribute(const XmlElement& element, std::string_view name) {
    int value = 0;
    // A missing attribute or text that does not start with a number leaves the value at 0.
    if (const std::string* text = element.Find(name)) std::from_chars(text->data(), text->data() + text->size(), value);
    return value;
}

}  // namespace

void StagePropGroupSystem::Init() {
    XmlElement root = DataChange::LoadTable("StagePropData", "StagePropDatas");
    // A repeated call replaces the tables, which invalidates pointers handed out earlier by
    // GetData.
    stagePropDatas_.clear();
    for (const XmlElement& tableElement : root.children) {
        StagePropData table{Attribute(tableElement, "id"), {}};
        for (const XmlElement& groupElement : tableElement.children) {
            DropGroups group{Attribute(groupElement, "id"), Attribute(groupElement, "probability"), {}};
            for (const XmlElement& drop : groupElement.children) {
                group.items.push_back({Attribute(drop, "id"), Attribute(drop, "minNum"), Attribute(drop, "maxNum"),
                                       Attribute(drop, "weight")});
            }
            table.groups.push_back(std::move(group));
        }
        stagePropDatas_.push_back(std::move(table));
    }
}

const StagePropData* StagePropGroupSystem::GetData(int id) {
    for (const StagePropData& table : stagePropDatas_) {
        if (table.id == id) return &table;
    }
    return nullptr;
}

void StagePropGroupSystem::GetDropRandomID(int groupId, std::vector<int>& ids, std::vector<int>& counts) {
    ids.clear();
    counts.clear();
    const StagePropData* table = GetData(groupId);
    if (!table) return;
    constexpr int kPercent = 100;
    for (const DropGroups& group : table->groups) {
        // The roll is 0 to 99, so a probability of 30 passes on 0 to 29, 0 never passes and 100
        // always does.
        if (Random::Shared().Range(0, kPercent) >= group.probability) continue;
        int id = 0;
        int count = 0;
        GetRandomDrop(group, id, count);
        // Empty draws are left out of both lists, so entry i of one always belongs to entry i of
        // the other.
        if (id != 0 && count != 0) {
            ids.push_back(id);
            counts.push_back(count);
        }
    }
}

void StagePropGroupSystem::GetRandomDrop(const DropGroups& group, int& id, int& count) {
    id = 0;
    count = 0;
    int sum = 0;
    for (const DropGroupData& drop : group.items) sum += drop.weight;
    if (sum <= 0) return;
    const int r = Random::Shared().Range(0, sum);
    int running = 0;
    for (const DropGroupData& drop : group.items) {
        running += drop.weight;
        // With weights 1 and 3 the roll is 0 to 3: 0 picks the first drop, and 1, 2 or 3 the
        // second. The strict comparison keeps a drop of weight 0 from being picked.
        if (running > r) {
            id = drop.id;
            // The added 1 makes maxNum reachable, since Range excludes its upper bound.
            count = Random::Shared().Range(drop.minNum, drop.maxNum + 1);
            return;
        }
    }
}

}  // namespace mortwake
