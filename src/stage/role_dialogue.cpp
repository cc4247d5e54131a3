/*
 * Plays a dialogue as a timed run through a sorted list of lines. Init picks the starting line and
 * shows the box, Refresh puts a line on screen and restarts its time, and OnFrame calls Skip once
 * that time has run out. Skip past the last line closes the box.
 */
#include "stage/role_dialogue.h"

#include <algorithm>

#include "app/image_manager.h"
#include "app/ui_text.h"
#include "engine/core/describe.h"
#include "engine/scene/time.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(RoleDialogue, Component, FIELDS(roleImg, roleTxt, settime, curtime, curindex), METHODS(Skip, Close));

void RoleDialogue::Init(int tag, int index, float time) {
    DialogueSystem::Lines& lines = DialogueSystem::GetData(tag);
    if (lines.size() != 1) {
        // This sorts the dialogue system's own list through the reference; lines with equal
        // numbers keep their order.
        std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a->index < b->index; });
    }
    curdataList_ = lines;
    auto first = std::find_if(curdataList_.begin(), curdataList_.end(),
                              [index](const auto& line) { return line->index == index; });
    if (first == curdataList_.end()) {
        Owner().SetActive(false);
        return;
    }
    Owner().SetActive(true);
    curindex = static_cast<int>(first - curdataList_.begin());
    // Set before Refresh, which copies it into curtime.
    settime = time;
    Refresh(**first);
}

void RoleDialogue::Refresh(const DialogueData& line) {
    curtime = settime;
    // A portrait with no picture of its own keeps the one before.
    ImageManager* images = ImageManager::Instance();
    if (images && images->Registered().contains(line.roleImg)) {
        if (UiImage* portrait = roleImg.TryGet()) portrait->sprite = images->GetSprite(line.roleImg);
    }
    if (SceneObject* parent = Owner().Parent()) {
        const int last = static_cast<int>(parent->Children().size()) - 1;
        // The wanted place is held within the siblings: among 3 children a position of 5 becomes
        // 2, and a negative one becomes 0.
        Owner().SetSiblingIndex(std::clamp(line.roleImgPos, 0, std::max(last, 0)));
    }
    if (UIText* text = roleTxt.TryGet()) text->SetText(line.dialogueStr);
}

void RoleDialogue::OnFrame() {
    // The frame that takes the time below zero only subtracts; the line changes on the next one.
    if (curtime >= 0) {
        curtime -= Time::Delta();
        return;
    }
    Skip();
}

void RoleDialogue::Skip() {
    ++curindex;
    if (curindex < static_cast<int>(curdataList_.size())) {
        Refresh(*curdataList_.at(curindex));
    } else {
        Close();
    }
}

void RoleDialogue::Close() {
    Owner().SetActive(false);
}

const DialogueData* RoleDialogue::CurrentLine() const {
    // After the last line curindex equals the list's size, so a finished dialogue has no current
    // line.
    if (curindex < 0 || curindex >= static_cast<int>(curdataList_.size())) return nullptr;
    return curdataList_.at(curindex).get();
}

}  // namespace mortwake
