#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace mortwake {

/// Which change of the scene's look or pace a record makes.
enum class EnvirmentEffectType { none = 0, 时间特效 = 1, 相机特效 = 2, 场景特效 = 3 };
enum class CameraEffectType { None = 0, 自定义效果 = 1 };

/// A scene's fog as stages describe it: on or off, colour and linear distances in metres.
struct SceneFogConfig {
    bool isOpen = false;
    Color fogColor = Color::White();
    int startDis = 0;
    int endDis = 0;
};

/// A value a post effect's property takes.
using EffectValue = std::variant<std::monostate, float, bool, std::string, Color>;

/// One property value of a camera effect, kept as bytes: the value's JSON text. `valueType` names its kind:
/// "float", "bool", "string" or "Color".
struct EffectValueConfig {
    std::string scName;     ///< The property to set.
    std::string valueType;  ///< The value's kind.
    std::vector<uint8_t> valueByte;

    /// The value, decoded from valueByte on first use; nothing when the bytes do not hold a value of the kind.
    const EffectValue& ObjectValue();
    /// Stores the value and encodes valueByte from it, when it differs from the current one.
    void SetObjectValue(const EffectValue& value);

private:
    EffectValue objValue_;
    bool decoded_ = false;
};

/// The post effect a camera effect adds, by the name of its kind, with its property values.
struct CameraEffectConfig {
    CameraEffectType effectType = CameraEffectType::None;
    std::string effectSc;  ///< The post-effect kind's name.
    int effectIndex = 0;   ///< Not read.
    std::vector<EffectValueConfig> effectValueSc;
};

/// One effect a designer placed: its kind, timing and settings.
struct EnvirmentEffectConfig {
    EnvirmentEffectType envirmentType = EnvirmentEffectType::none;
    float speed = 0;     ///< Seconds of the glide into a scene effect's tint and out of it.
    float duration = 0;  ///< Seconds the effect holds before it is undone.
    SceneFogConfig fogConfig;
    Color targetColor = Color::White();
    CameraEffectConfig cameraConfig;
    float timeScale = 1;
};

}  // namespace mortwake
