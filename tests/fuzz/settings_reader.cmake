# The settings file reader over arbitrary file bytes.
quorvane_add_fuzzer(settings_reader_fuzzer
  SOURCES settings_reader_fuzzer.cpp
  LIBS quorvane_shell_settings quorvane_platform_system quorvane_core)
