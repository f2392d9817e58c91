# The services beside the window system: message boxes, the beep, the clipboard, fonts
# and drawing, the file dialog, printing (Qt's print support), the help viewer, the previous instance and the end of the
# session.
add_library(quorvane_platform_services STATIC
  ${CMAKE_CURRENT_LIST_DIR}/beep.cpp
  ${CMAKE_CURRENT_LIST_DIR}/clipboard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/clipboard_block.cpp
  ${CMAKE_CURRENT_LIST_DIR}/clipboard_x11.cpp
  ${CMAKE_CURRENT_LIST_DIR}/draw_context.cpp
  ${CMAKE_CURRENT_LIST_DIR}/draw_objects.cpp
  ${CMAKE_CURRENT_LIST_DIR}/draw_qt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/draw_shapes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/draw_stock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/font.cpp
  ${CMAKE_CURRENT_LIST_DIR}/font_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/font_metrics.cpp
  ${CMAKE_CURRENT_LIST_DIR}/help.cpp
  ${CMAKE_CURRENT_LIST_DIR}/help_on_help.cpp
  ${CMAKE_CURRENT_LIST_DIR}/help_viewer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/instance.cpp
  ${CMAKE_CURRENT_LIST_DIR}/instance_numbers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/instance_protocol.cpp
  ${CMAKE_CURRENT_LIST_DIR}/instance_remote.cpp
  ${CMAKE_CURRENT_LIST_DIR}/instance_server.cpp
  ${CMAKE_CURRENT_LIST_DIR}/msgbox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/msgbox_loop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/print_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/session.cpp)
# The clipboard reads other programs' text over a connection of its own to the X server,
# and the windows hear of their X windows destroyed from outside: libxcb (libxcb1-dev).
find_path(QUORVANE_XCB_INCLUDE_DIR xcb/xcb.h REQUIRED)
find_library(QUORVANE_XCB_LIBRARY xcb REQUIRED)
target_include_directories(quorvane_platform_services SYSTEM PRIVATE ${QUORVANE_XCB_INCLUDE_DIR})
target_link_libraries(quorvane_platform_services PUBLIC Qt6::Widgets
  PRIVATE Qt6::PrintSupport ${QUORVANE_XCB_LIBRARY})
