# Package config for find_package(sine_rom_gen): the imported executable sine_rom_gen::sine_rom_gen.
include("${CMAKE_CURRENT_LIST_DIR}/sine_rom_genTargets.cmake")
