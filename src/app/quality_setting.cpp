/*
 * Sets the target frame rate on waking; the quality level changes only when SetQuality is called.
 */
#include "app/quality_setting.h"

#include "engine/core/describe.h"
#include "engine/render/quality.h"
#include "engine/scene/time.h"

namespace mortwake {

DESCRIBE(QualitySetting, Component, METHODS(SetQuality));

void QualitySetting::OnWake() {
    Time::SetTargetFrameRate(kFrameRate);
}

void QualitySetting::SetQuality(int) {
    Quality::SetLevel(0);
}

}  // namespace mortwake
