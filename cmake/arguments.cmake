# quorvane_parse_arguments(helper options one_value_keywords multi_value_keywords args...)
# reads a helper's arguments into ARG_* as cmake_parse_arguments does, and stops the
# configuration on one the helper does not take: a misspelt keyword is never ignored.
macro(quorvane_parse_arguments helper options one_value multi_value)
  cmake_parse_arguments(ARG "${options}" "${one_value}" "${multi_value}" ${ARGN})
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "${helper}: unknown arguments: ${ARG_UNPARSED_ARGUMENTS}")
  endif()
endmacro()
