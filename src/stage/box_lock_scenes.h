#pragma once

#include <vector>

#include "app/singleton.h"

namespace mortwake {

class BoxLockRotatePre;

/// The box lock's 3D scene: one number wheel per digit of the combination, in order.
class BoxLockScenes : public Singleton<BoxLockScenes> {
public:
    std::vector<Ref<BoxLockRotatePre>> lockRunList;
    int passwordLength = 0;

    void SetLength(int length);
    /// Shows the wheels and pauses the battle.
    void Show();
    /// Hides them and resumes the battle.
    void Hide();
    /// Every wheel in use starts spinning.
    void ActiveRotate();

protected:
    void OnWake() override;
};

}  // namespace mortwake
