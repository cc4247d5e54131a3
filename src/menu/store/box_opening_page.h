#pragma once

#include <vector>

#include "app/game_page.h"
#include "engine/core/action.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace mortwake {

class BoxData;
class BoxSceneBase;
class Button;
class CardRewardItem;
class ConsumeData;
class Label;
class ParticleSystem;
class StoreItemBase;
class UIText;

/// The base of the box opening pages: the drawn cards, already given, lie face down over the 3D box stage until
/// flipped one by one or all at once; then the player may open another box of the kind. Back waits for the reveal.
class BoxOpeningPage : public GamePage {
public:
    static constexpr float kRevealPause = 0.5f;  ///< Seconds from the last flip to the buttons.

    std::vector<Ref<CardRewardItem>> cards;
    bool isOpening = false;
    Ref<UIText> goBtnTxt, againBtnTxt;
    ConsumeData* curBoxData = nullptr;
    Ref<UIText> youHaveTxt;
    Ref<Label> numTxt;
    Ref<Button> goBtn, againBtn;
    /// The open-all control; it acts only until the first flip has finished, so from then on it is hidden.
    Ref<Button> openAllBtn;
    Ref<StoreItemBase> buyBtn;
    Ref<UIText> buyBtnTxt;
    int cardOpenNum = 0;
    std::vector<Ref<ParticleSystem>> colorEffect;  ///< One per quality, White first.
    Action<> agingAction;

    void Init() override;
    void SetBoxData(const std::vector<BoxData*>& datas, ConsumeData* box);
    void SetAgaion(Action<> action) { agingAction = std::move(action); }
    void Show() override;
    void OpenAgain();
    void SetCardClick();
    void SetAllClick();
    void Close() override;
    void OnBack() override { Close(); }

    /// The 3D stage behind the page.
    virtual BoxSceneBase* Scene() const = 0;

protected:
    /// Flips past this many finish the reveal.
    virtual int AllFlippedAfter() const = 0;
    virtual int OwnBackdrop() const = 0;
    virtual void ResetScene(ConsumeData& box) = 0;
    /// The extra controls of a page kind, hidden while dealing and shown after the reveal.
    virtual void ShowExtras(bool shown) { (void)shown; }
    /// What the page offers when no box of the kind is left.
    virtual void OfferWhenEmpty() {}
    Routine EndReveal();
};

}  // namespace mortwake
