# Third-party libraries. packages.txt names the Debian package of each.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
foreach(package fmt glm spdlog pugixml CLI11 GTest benchmark)
    find_package(${package} CONFIG REQUIRED)
endforeach()

pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(lzma REQUIRED IMPORTED_TARGET liblzma)
pkg_check_modules(gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(stb REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(video REQUIRED IMPORTED_TARGET theoradec ogg)
pkg_check_modules(video_encoder REQUIRED IMPORTED_TARGET theoraenc)  # Tests make their clips.
pkg_check_modules(bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(openal REQUIRED IMPORTED_TARGET openal)
# Only to keep the sound card library quiet on a machine without a card; a phone has none of it.
pkg_check_modules(alsa IMPORTED_TARGET alsa)
pkg_check_modules(freetype REQUIRED IMPORTED_TARGET freetype2)
