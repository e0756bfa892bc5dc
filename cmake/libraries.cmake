find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
pkg_check_modules(LIBRARIES REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image glesv2 freetype2 bullet openal sqlite3 yaml-cpp fmt spdlog)
find_library(RECAST Recast REQUIRED)
find_library(DETOUR Detour REQUIRED)
find_library(DETOUR_CROWD DetourCrowd REQUIRED)

# What all of our code sees: our own headers and GLM.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${CMAKE_SOURCE_DIR}/src)
target_compile_definitions(common INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)

# What only the engine's sources see.
add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE
    PkgConfig::LIBRARIES ${RECAST} ${DETOUR} ${DETOUR_CROWD} Threads::Threads)

find_path(FONT_FOLDER LeagueSpartan-ExtraBold.otf REQUIRED
    PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES opentype/league-spartan league-spartan)
set_source_files_properties(src/engine/ui/lettering/font.cpp PROPERTIES COMPILE_DEFINITIONS FONT_FOLDER="${FONT_FOLDER}")
