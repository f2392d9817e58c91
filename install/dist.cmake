# dist/ beside the programs: the installer with the files it installs, as shipped.
# The calculator target is made in another folder, possibly after this one, so the
# staging is set up at the end of the configuration, when every target is known.
function(quorvane_stage_dist)
  set(QUORVANE_DIST_DIR ${PROJECT_BINARY_DIR}/dist)
  set(staged)
  if(TARGET quorvane_installer)
    add_custom_command(OUTPUT ${QUORVANE_DIST_DIR}/install
      COMMAND ${CMAKE_COMMAND} -E make_directory ${QUORVANE_DIST_DIR}
      COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:quorvane_installer> ${QUORVANE_DIST_DIR}/install
      DEPENDS quorvane_installer
      COMMENT "Staging dist/install")
    list(APPEND staged ${QUORVANE_DIST_DIR}/install)
  endif()
  if(TARGET quorvane)
    add_custom_command(OUTPUT ${QUORVANE_DIST_DIR}/QUORVANE.EXE
      COMMAND ${CMAKE_COMMAND} -E make_directory ${QUORVANE_DIST_DIR}
      COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:quorvane> ${QUORVANE_DIST_DIR}/QUORVANE.EXE
      DEPENDS quorvane
      COMMENT "Staging dist/QUORVANE.EXE")
    list(APPEND staged ${QUORVANE_DIST_DIR}/QUORVANE.EXE)
  endif()
  set(help ${PROJECT_SOURCE_DIR}/help/QUORVANE.HLP)
  if(EXISTS ${help})
    add_custom_command(OUTPUT ${QUORVANE_DIST_DIR}/QUORVANE.HLP
      COMMAND ${CMAKE_COMMAND} -E make_directory ${QUORVANE_DIST_DIR}
      COMMAND ${CMAKE_COMMAND} -E copy ${help} ${QUORVANE_DIST_DIR}/QUORVANE.HLP
      DEPENDS ${help}
      COMMENT "Staging dist/QUORVANE.HLP")
    list(APPEND staged ${QUORVANE_DIST_DIR}/QUORVANE.HLP)
  endif()
  add_custom_target(quorvane_dist ALL DEPENDS ${staged})
endfunction()

cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL quorvane_stage_dist)
