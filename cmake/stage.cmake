# Merges SOURCES (folders separated by "|", later ones winning) into STAGE so that
# STAGE holds exactly their union: files no source has any more are removed,
# files whose bytes did not change are left untouched.
cmake_minimum_required(VERSION 3.20)
string(REPLACE "|" ";" SOURCES "${SOURCES}")
if(NOT STAGE OR NOT SOURCES)
  message(FATAL_ERROR "stage.cmake needs STAGE and SOURCES")
endif()

set(wanted "")
foreach(src IN LISTS SOURCES)
  if(NOT IS_DIRECTORY "${src}")
    message(FATAL_ERROR "stage: missing source folder ${src}")
  endif()
  file(GLOB_RECURSE files RELATIVE "${src}" LIST_DIRECTORIES false "${src}/*")
  foreach(rel IN LISTS files)
    set(origin_${rel} "${src}/${rel}")
    list(APPEND wanted "${rel}")
  endforeach()
endforeach()
list(REMOVE_DUPLICATES wanted)

file(MAKE_DIRECTORY "${STAGE}")
file(GLOB_RECURSE present RELATIVE "${STAGE}" LIST_DIRECTORIES false "${STAGE}/*")
foreach(rel IN LISTS present)
  if(NOT rel IN_LIST wanted)
    file(REMOVE "${STAGE}/${rel}")
  endif()
endforeach()

foreach(rel IN LISTS wanted)
  execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different
    "${origin_${rel}}" "${STAGE}/${rel}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "stage: cannot copy ${rel}")
  endif()
endforeach()
