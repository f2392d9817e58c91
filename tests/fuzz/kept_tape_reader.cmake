# The kept tape's reader over arbitrary file bytes.
quorvane_add_fuzzer(kept_tape_reader_fuzzer
  SOURCES kept_tape_reader_fuzzer.cpp
  LIBS quorvane_shell_settings quorvane_core)
