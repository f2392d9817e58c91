# quorvane_start_layout(target) lays the target out so that its start reads few of its
# pages: the kernel maps a program's pages in windows of 64 kB around each one first
# touched, so a start that touches a little everywhere makes all of it resident.
# - cmake/start_order.ld (written by scripts/start_order.sh): the functions the start runs,
#   together at the head of the code;
# - cmake/read_only_first.ld: the read-only data in the segment the loader reads anyway.
function(quorvane_start_layout target)
  foreach(script start_order.ld read_only_first.ld)
    set(path ${PROJECT_SOURCE_DIR}/cmake/${script})
    target_link_options(${target} PRIVATE "LINKER:-T,${path}")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${path})
  endforeach()
endfunction()
