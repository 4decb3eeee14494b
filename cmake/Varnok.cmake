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
