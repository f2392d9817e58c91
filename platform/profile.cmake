# Private profile files: the settings file service over SimpleIni (no Qt).
add_library(quorvane_profile STATIC
  ${CMAKE_CURRENT_LIST_DIR}/file_save.cpp
  ${CMAKE_CURRENT_LIST_DIR}/profile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/profile_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/profile_path.cpp)
