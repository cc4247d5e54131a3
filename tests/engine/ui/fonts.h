#pragma once
// The font files the tests set text with; packages.txt installs them.

namespace mortwake::testing {

inline constexpr const char* kBodyFont = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf";
inline constexpr const char* kHeadingFont = "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf";
inline constexpr const char* kChineseFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
inline constexpr const char* kIconFont =
    "/usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf";

}  // namespace mortwake::testing
