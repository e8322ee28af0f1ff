# Runs moc over a target's Q_OBJECT classes.
#
# AUTOMOC does not look again at a target's headers when a globbed source list
# grows, so a new Q_OBJECT header would stay without its moc in an existing
# build folder. When the list changes, the autogen step's stamp is removed so
# that it runs again.
#
# The code that moc and rcc generate keeps Qt's names: the naming check reads
# the nearest .clang-tidy, and the one there names no style.
function(orvane_automoc target)
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  get_target_property(sources ${target} SOURCES)
  string(JOIN "\n" listing ${sources})
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}-sources.txt)
  set(previous "")
  if(EXISTS ${list_file})
    file(READ ${list_file} previous)
  endif()
  if(NOT previous STREQUAL listing)
    file(WRITE ${list_file} "${listing}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
  if(ORVANE_NAMING_CHECK)
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/.clang-tidy "Checks: '-*,readability-identifier-naming'\n")
  endif()
endfunction()
