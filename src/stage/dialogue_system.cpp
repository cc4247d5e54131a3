/*
 * Reads the dialogue table on first use and serves it whole or by tag. Both containers share the
 * same row objects, so a changed row shows in both.
 */
#include "stage/dialogue_system.h"

#include "data/data_change.h"

namespace mortwake {

DESCRIBE(DialogueData, void, FIELDS(tag, index, roleImgPos, roleImg, dialogueStr));

void DialogueSystem::Load() {
    if (loaded_) return;
    loaded_ = true;
    dialogueDatas_ = DataChange::ParseXmlData<DialogueData>("DialogueData", "DialogueDatas", "DialogueData");
    for (const auto& row : dialogueDatas_) dialogueDic_[row->tag].push_back(row);
}

const DialogueSystem::Lines& DialogueSystem::DialogueDatas() {
    Load();
    return dialogueDatas_;
}

DialogueSystem::Lines& DialogueSystem::GetData(int tag) {
    Load();
    auto found = dialogueDic_.find(tag);
    if (found == dialogueDic_.end()) {
        // The caller gets a mutable list, so anything added to it after an earlier miss is
        // cleared.
        none_.clear();
        return none_;
    }
    return found->second;
}

void DialogueSystem::Add(std::shared_ptr<DialogueData> row) {
    // Loading first matters: a later load would overwrite dialogueDatas_ and lose the added row
    // there.
    Load();
    dialogueDic_[row->tag].push_back(row);
    dialogueDatas_.push_back(std::move(row));
}

void DialogueSystem::Unload() {
    loaded_ = false;
    dialogueDatas_.clear();
    dialogueDic_.clear();
}

}  // namespace mortwake
