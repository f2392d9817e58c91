# Key streams recorded into a function key and replayed from the same start state.
quorvane_add_fuzzer(recorded_replay_fuzzer
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/recorded_replay_fuzzer.cpp
  LIBS quorvane_test_replay quorvane_programs quorvane_core quorvane_tools_keys
       quorvane_tools_host)
