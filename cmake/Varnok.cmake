# Sources of a folder, found again whenever files are added or removed.
function(varnok_sources out)
  set(files)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# A layer of the model: the sources of its folder as a static library on the layer below it.
function(varnok_layer target dir below)
  varnok_sources(sources ${dir})
  add_library(${target} STATIC ${sources})
  target_link_libraries(${target} PUBLIC ${below})
endfunction()

# The game's programs allocate through mimalloc: a battle makes and drops thousands of small objects
# (events, hit records, actors), and glibc's allocator was a third of a battle's time. Linked without
# --as-needed, since nothing calls it by name: loading it is what replaces malloc and free. The
# sanitizer builds keep their own allocator.
function(varnok_fast_allocator target)
  if(VARNOK_SANITIZE OR VARNOK_FUZZ)
    return()
  endif()
  find_package(mimalloc 2.0 REQUIRED)
  target_link_libraries(${target} PRIVATE "-Wl,--push-state,--no-as-needed" mimalloc "-Wl,--pop-state")
endfunction()
