# The hardening Debian builds its packages with: position-independent executables, the
# relocations made read-only and bound at start (full RELRO, BIND_NOW), checked memory
# and string functions (_FORTIFY_SOURCE, which needs an optimised build) and stack
# protectors. Left out of the sanitizer build, whose own checks take their place.
option(QUORVANE_HARDEN "Build with the hardening flags of Debian's packages" ON)
if(QUORVANE_HARDEN AND NOT QUORVANE_SANITIZE)
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_compile_options(-fstack-protector-strong)
  # A packager's flags may name their own level already.
  string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
  if(NOT "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type}}" MATCHES "_FORTIFY_SOURCE")
    add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  endif()
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
