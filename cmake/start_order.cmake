# quorvane_start_order(target) links the target with the calculator's start-up functions
# at the head of its code (cmake/start_order.ld, written by scripts/start_order.sh): the
# kernel maps code in windows of 64 kB around each page touched, so the start then makes
# only these pages resident, not the whole program.
function(quorvane_start_order target)
  set(script ${PROJECT_SOURCE_DIR}/cmake/start_order.ld)
  target_link_options(${target} PRIVATE "LINKER:-T,${script}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${script})
endfunction()
