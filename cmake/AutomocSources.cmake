# AUTOMOC does not look again at a target's headers when a globbed source list
# grows, so a new Q_OBJECT header would stay without its moc in an existing
# build folder. When the list changes, the autogen step's stamp is removed so
# that it runs again.
function(orvane_automoc_follows_sources target)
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
endfunction()
