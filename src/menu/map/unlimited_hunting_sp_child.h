#pragma once

#include "menu/map/sp_stage_child.h"

namespace mortwake {

class Label;

/// Unlimited hunting's entrance, on the map past chapter 1: it opens the mode's pop-up while today's entries last,
/// and grays and counts down to midnight once they are used up.
class UnlimitedHuntingSpChild : public SpStageChild {
public:
    Ref<Label> timeTxt;
    Ref<UiImage> curImg;

    void ReInitTran() override;
    void Show() override;
    void Refresh() override;
    /// The entrance's button; it is never the map's chosen item.
    void ClickThis();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static bool EntriesUsedUp();
    void CountDown();
};

}  // namespace mortwake
