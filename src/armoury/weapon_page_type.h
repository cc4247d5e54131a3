#pragma once

namespace mortwake {

/// The views of the weapon upgrade page, which the gun showroom frames each in its own way.
enum class WeaponPageType { None = 0, GunList = 1, GunInfo = 2, GunSkin = 3, GunRefit = 4 };

}  // namespace mortwake
