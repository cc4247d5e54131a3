#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class ParticleSystem;
class SceneObject;
class StageData;
class UIText;
class UiImage;
class UIMapScene;

/// An entrance to side content on the chapter map, standing over its own 3D anchor of its chapter: it either
/// becomes the map's chosen item, filling the stage panel with its stage, or opens its side mode's pop-up. The
/// kinds differ in their anchor, when they show, what they draw and what a tap does.
class SpStageChild : public Component {
public:
    /// Entrances stand in the page's plane; stage buttons stand in front of it.
    static constexpr float kEntranceDepth = 0;

    bool isChoice = false;
    StageData* curStageData = nullptr;  ///< A row of the stage table, when the entrance stands for a stage.
    Ref<SceneObject> curTran;           ///< Its anchor on the 3D map; without one it stays where it was made.
    int curChapter = 0;
    Ref<SceneObject> choiceOBJ;  ///< Shown while chosen; optional.
    Ref<UIText> stageNameTxt;
    Ref<ParticleSystem> effect;  ///< Shown and played while chosen; optional.

    virtual void Init(int chapter);
    virtual void Show();
    virtual void Hide();
    /// Finds the anchor again in the map scene.
    virtual void ReInitTran() {}
    virtual void Refresh() {}
    virtual void SetChoice(bool choice);
    /// Makes this entrance the map's chosen item.
    virtual void ChoiceThis();

protected:
    void OnAfterFrame() override;
    /// The player's next story stage id and furthest chapter, which unlock the kinds.
    static int PassedStage();
    static int PassedChapter();
    /// The anchor that the map scene's `search` finds for this chapter; none outside the menu.
    void FindAnchor(SceneObject* (UIMapScene::*search)(int) const);
    static void PlayClick();
    /// Shows the page by name when it is in; a page not yet in shows nothing.
    static void ShowPop(const char* name);
    static void Tint(const Ref<UiImage>& image, bool gray);
};

}  // namespace mortwake
