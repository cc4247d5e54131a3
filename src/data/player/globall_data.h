#pragma once

namespace mortwake {

/// The battle controls' device settings and the first-hurt guide flag, kept directly in the preference store.
class GloballData {
public:
    static constexpr float minSensitivity = 5.0f;
    static constexpr float maxSensitivity = 20.0f;
    static constexpr float kDefaultSensitivity = 12.5f;

    /// AUTO 0, MANUAL 1.
    static int gameShootMode();
    /// Stores only a changed value.
    static void SetGameShootMode(int mode);
    static float gameSensitivity();
    static void SetGameSensitivity(float value);
    /// Fraction 0..1 of the settings slider.
    static void SetSenPre(float fraction);
    static float GetSenPre();
    static int FirstHurt();
    static void SetFirstHurt(int value);

private:
    static void Load();
    static inline bool loaded_ = false;
    static inline int shootMode_ = 0;
    static inline float sensitivity_ = kDefaultSensitivity;
};

}  // namespace mortwake
