# Smaller programs: every function and datum in a section of its own, which the linker
# leaves out when nothing refers to it, and the start's relative relocations packed
# (DT_RELR), so that fewer pages of each program are read in and kept resident.
include(CheckLinkerFlag)
add_compile_options(-ffunction-sections -fdata-sections)
add_link_options(LINKER:--gc-sections)
check_linker_flag(CXX LINKER:-z,pack-relative-relocs QUORVANE_PACK_RELATIVE_RELOCS)
if(QUORVANE_PACK_RELATIVE_RELOCS)
  add_link_options(LINKER:-z,pack-relative-relocs)
endif()
