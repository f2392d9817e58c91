# The player and recorder over arbitrary stored keys and key presses.
quorvane_add_fuzzer(program_player_fuzzer
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/program_player_fuzzer.cpp
  LIBS quorvane_programs quorvane_core quorvane_tools_keys quorvane_tools_host)
