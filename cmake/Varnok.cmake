# Sources of a folder, found again whenever files are added or removed.
function(varnok_sources out)
  set(files)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# Links the game's libraries whole, so that tables and other pieces that register themselves at
# start-up are never dropped by the linker.
function(varnok_link_game target)
  target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,varnok_model>" varnok_platform_base)
endfunction()
