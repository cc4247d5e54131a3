#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Button;
class SceneObject;
class StageData;
class UIText;
class UiImage;
struct Sprite;
enum class StageState;
enum class StagePlayType;

/// The button of one story stage on the chapter map: rides over its stage's 3D anchor, shows whether the stage is
/// passed or next to play and the stars of its targets met, and chooses the stage when tapped.
class StageChild : public Component {
public:
    Ref<UiImage> standImg;
    std::vector<std::shared_ptr<Sprite>> standSprite;  ///< 0 for a locked stage, 1 otherwise.
    Ref<UiImage> flagImg;
    std::shared_ptr<Sprite> clearSprite;
    Ref<SceneObject> targetImg;  ///< Marks the stage to play next.
    Ref<UIText> nameTxt;
    Ref<SceneObject> choice;  ///< The highlight of the chosen stage.
    Ref<Button> choiceBtn;
    std::vector<Ref<UiImage>> targetStarImg;  ///< One star per stage target, in target order.
    StageData* stageData = nullptr;           ///< A row of the stage table, which lives as long as the program.
    Ref<SceneObject> stagePosTran;            ///< The stage's anchor on the 3D map.

    /// Without a stage or an anchor the button hides itself.
    void Init(StageData* data, SceneObject* stagePos);
    void SetChoice(bool isthis);
    void Refresh();
    void SetState(StageState state, StagePlayType type);
    void SetTarget();
    /// The tap: chooses this stage on the map unless the map moves or a finger drags it.
    void ChoiceThis();

protected:
    /// After the map camera moved this frame.
    void OnAfterFrame() override;

private:
    void FollowAnchor();
};

}  // namespace mortwake
