# The core must stay portable: it gets no Qt include path, and every header of
# the desktop libraries that live in the default include folder is shadowed by
# one that stops the compile. A wrong include fails the build, not a review.
set(ORVANE_POISON_DIR ${CMAKE_BINARY_DIR}/poisoned-includes)
set(ORVANE_POISONED_FOLDERS X11 xcb mpv GL EGL dbus-1.0 glib-2.0 gtk-3.0 libudev.h)

function(orvane_write_poison relative)
  set(target ${ORVANE_POISON_DIR}/${relative})
  if(NOT EXISTS ${target})
    file(WRITE ${target}
      "#error \"${relative} is a desktop header: portable core code may not include it\"\n")
  endif()
endfunction()

foreach(folder IN LISTS ORVANE_POISONED_FOLDERS)
  if(IS_DIRECTORY /usr/include/${folder})
    file(GLOB_RECURSE headers RELATIVE /usr/include /usr/include/${folder}/*)
    foreach(header IN LISTS headers)
      orvane_write_poison(${header})
    endforeach()
  elseif(EXISTS /usr/include/${folder})
    orvane_write_poison(${folder})
  endif()
endforeach()
foreach(header windows.h winreg.h shlobj.h)
  orvane_write_poison(${header})
endforeach()

# Makes a target portable-core code: only the standard library and the core.
function(orvane_portable_target target)
  target_include_directories(${target} BEFORE PRIVATE ${ORVANE_POISON_DIR})
endfunction()
