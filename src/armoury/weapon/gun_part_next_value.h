#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Label;
class UiImage;

/// The value of a part entry: the attribute now and, below the cap, an arrow to its value at the next level, in
/// the colours of a chosen or an unchosen entry.
class GunPartNextValue : public Component {
public:
    static constexpr int kColourCount = 6;

    Ref<Label> valueTxt;
    Ref<UiImage> arrow;  ///< May be missing.
    Ref<Label> nextValueTxt;
    /// Value unchosen and chosen, arrow unchosen and chosen, next value unchosen and chosen.
    std::vector<Color> colorArr = std::vector<Color>(kColourCount, Color::White());
    bool ischoice = false;

    void SetValue(std::string_view text);
    void SetNext(bool ishow, std::string_view nextStr);
    void SetChoice(bool isChoice);

protected:
    void OnWake() override;
};

}  // namespace mortwake
