# AUTOMOC does not look again at a target's headers when a globbed source list
# grows, so a new Q_OBJECT header would stay without its moc. Writing the list to
# a file that the target's autogen step depends on makes it look again.
function(orvane_automoc_follows_sources target)
  get_target_property(sources ${target} SOURCES)
  string(JOIN "\n" listing ${sources})
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}-sources.txt)
  file(CONFIGURE OUTPUT ${list_file} CONTENT "${listing}")
  set_property(TARGET ${target} APPEND PROPERTY AUTOGEN_TARGET_DEPENDS ${list_file})
endfunction()
