#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class GunMadeChild;
class UiImage;

/// The crafting tab: a grid of the guns made from debris, showing those of which the player holds debris and that
/// are not yet owned, padded with blank cells to whole rows of three.
class WeaponMadePanel : public Component {
public:
    /// Cells in a row of the grid.
    static constexpr int kRowLength = 3;

    std::vector<Ref<GunMadeChild>> gunlist;
    Ref<GunMadeChild> gunpre;  ///< The cell template, kept inactive.
    Ref<SceneObject> gunListTran;
    std::vector<Ref<UiImage>> emptyImgs;  ///< Blank cells, kept after the guns.

    void Init();
    void Show();
    void Hide();
    void Refresh();
    /// Whether the tab wants its red dot: a shown cell is new.
    bool CheckRedTip() const;
    /// How many blank cells follow `shown` cells.
    static int BlankCells(int shown) { return kRowLength - shown % kRowLength; }

private:
    static bool Listed(const GunMadeChild& cell);
};

}  // namespace mortwake
