# The window system on Qt 6 Widgets: windows and messages, the message queue and key
# input, placement and the icon state, dialogs from templates, controls, menus and key
# tables found among the resources the program hands over, and the start of the
# application.
add_library(quorvane_platform STATIC
  ${CMAKE_CURRENT_LIST_DIR}/accessible.cpp
  ${CMAKE_CURRENT_LIST_DIR}/accessible_controls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/accessible_display.cpp
  ${CMAKE_CURRENT_LIST_DIR}/accessible_menu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/accessible_note.cpp
  ${CMAKE_CURRENT_LIST_DIR}/accessible_words.cpp
  ${CMAKE_CURRENT_LIST_DIR}/application.cpp
  ${CMAKE_CURRENT_LIST_DIR}/combo_entries.cpp
  ${CMAKE_CURRENT_LIST_DIR}/control_colour.cpp
  ${CMAKE_CURRENT_LIST_DIR}/control_procs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/control_widgets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/def_window_proc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/desktop_events.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialog_units.cpp
  ${CMAKE_CURRENT_LIST_DIR}/icon_state.cpp
  ${CMAKE_CURRENT_LIST_DIR}/icons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/key_capture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/key_convert.cpp
  ${CMAKE_CURRENT_LIST_DIR}/key_table.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_keys.cpp
  ${CMAKE_CURRENT_LIST_DIR}/message_queue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/placement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/placement_apply.cpp
  ${CMAKE_CURRENT_LIST_DIR}/program_resources.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_limit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_transfer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_lifecycle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_make.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_registry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_vanished.cpp)
# The services draw and make fonts for the controls; they are built on these windows.
target_link_libraries(quorvane_platform PUBLIC quorvane_platform_services Qt6::Widgets)
target_link_libraries(quorvane_platform_services PUBLIC quorvane_platform)
# The windows hear of their X windows destroyed from outside (window_vanished.cpp).
target_include_directories(quorvane_platform SYSTEM PRIVATE ${QUORVANE_XCB_INCLUDE_DIR})
