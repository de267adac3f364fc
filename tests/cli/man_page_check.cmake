# Checks rankora-cli's manual page: man reads it without a warning (as
# lintian does), and it names every option that `rankora-cli --help` lists.
# Called with -DCLI=... -DMAN_PAGE=...; where man is not installed only the
# options are checked.
execute_process(COMMAND ${CLI} --help OUTPUT_VARIABLE help RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "rankora-cli --help failed")
endif()
file(READ ${MAN_PAGE} page)
string(REGEX MATCHALL "\n  --[a-z-]+" options "${help}")
list(LENGTH options count)
if(count LESS 5)
  message(FATAL_ERROR "found only ${count} options in rankora-cli --help")
endif()
foreach(option ${options})
  string(STRIP "${option}" option)
  string(REPLACE "-" "\\-" escaped "${option}")
  string(FIND "${page}" "${escaped}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the manual page does not name ${option}")
  endif()
endforeach()
find_program(MAN man)
if(NOT MAN)
  message(STATUS "man is not installed: the page's formatting is not checked")
  return()
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANROFFSEQ= MANWIDTH=80
                        ${MAN} --warnings -E UTF-8 -l -Tutf8 -Z ${MAN_PAGE}
                OUTPUT_QUIET ERROR_VARIABLE warnings RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "man finds fault with ${MAN_PAGE}:\n${warnings}")
endif()
