# Checks that the window's translations are complete and in step with its
# sources: lupdate run over the sources changes no .ts file, and no text is
# left unfinished or kept for a text the sources no longer have.
# Called with -DLUPDATE=... -DSOURCE_DIR="folder;folder" -DOPTIONS="..."
# -DWORK_DIR=... -DTS_FILES="a.ts;b.ts"
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
foreach(ts ${TS_FILES})
  get_filename_component(name ${ts} NAME)
  file(COPY ${ts} DESTINATION ${WORK_DIR})
  set(copy ${WORK_DIR}/${name})
  set(options ${OPTIONS})
  # The English file holds only the plural forms; English is the source.
  if(name MATCHES "_en\\.ts$")
    list(APPEND options -pluralonly)
  endif()
  execute_process(COMMAND ${LUPDATE} ${options} ${SOURCE_DIR} -ts ${copy} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}")
  endif()
  file(READ ${ts} original)
  file(READ ${copy} updated)
  if(NOT original STREQUAL updated)
    message(FATAL_ERROR "${name} is not in step with the window's sources: build the target rankora_lupdate "
                        "and translate what it adds")
  endif()
  if(original MATCHES "type=\"(unfinished|vanished|obsolete)\"")
    message(FATAL_ERROR "${name} has texts that are ${CMAKE_MATCH_1}")
  endif()
endforeach()
