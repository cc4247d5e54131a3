/*
 * On waking, builds the number's text key from chapterID, so chapter 3 uses "CHAPTER_3", and sets
 * the name from ChapterNameKey.
 */
#include "menu/map/stage_pos_parent.h"

#include "app/ui_text.h"
#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(StagePosParent, Component, FIELDS(chapterID, chapterNumTxt, chapterNameTxt, ChapterNameKey));

void StagePosParent::OnWake() {
    if (UIText* number = chapterNumTxt.TryGet()) number->SetText("CHAPTER_" + std::to_string(chapterID));
    if (UIText* name = chapterNameTxt.TryGet()) name->SetText(ChapterNameKey);
}

}  // namespace mortwake
