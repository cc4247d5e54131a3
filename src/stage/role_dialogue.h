#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "stage/dialogue_system.h"

namespace mortwake {

class UIText;
class UiImage;

/// The dialogue box of a plot: a portrait and a line of text, which moves on by itself line after line and closes
/// after the last one.
class RoleDialogue : public Component {
public:
    Ref<UiImage> roleImg;
    Ref<UIText> roleTxt;
    float settime = 0;  ///< Seconds each line stays.
    float curtime = 0;  ///< Seconds left of the current line.
    int curindex = 0;   ///< The current line's place in the dialogue.

    /// Starts dialogue `tag` at the line numbered `index`, each line staying `time` seconds; nothing is shown when
    /// there is no such line.
    void Init(int tag, int index, float time);
    void Refresh(const DialogueData& line);
    /// The next line, or the end.
    void Skip();
    void Close();
    const DialogueData* CurrentLine() const;

protected:
    void OnFrame() override;

private:
    DialogueSystem::Lines curdataList_;
};

}  // namespace mortwake
