#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Button;
class Label;
class SceneObject;
class UiImage;

/// One reward row of the advert task pop-up: watched by one advert, then marked as claimed.
class DailyVideoChild : public Component {
public:
    /// 0 open, 1 watched and not claimed, 2 claimed, 3 locked (shown only, never stored).
    enum State { kOpen = 0, kWatched = 1, kClaimed = 2, kLocked = 3 };

    Ref<UiImage> Icon;
    Ref<Label> txtCount;
    Ref<SceneObject> Got;  ///< The claimed mark; its parent holds the row's status marks.
    Ref<SceneObject> canNotGet;
    Ref<Button> VideoBtn, GetBtn;
    int Index = 0, Id = 0, Count = 0;

    void Init(int index, int id, int count);
    void RefreshBtns(int state);
    void VideoClick();
    void GetClick();

private:
    void OnAdvert(bool watched);
};

}  // namespace mortwake
