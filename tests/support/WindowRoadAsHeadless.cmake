# Walks the road of one seed headless and in a window under a virtual display, each on a data
# folder of its own, and fails unless both exit 0 and print the same lines (the log's own lines,
# marked "[Game]:", aside). Prints "SKIPPED" when no virtual display can be started here.
# cmake -DPROGRAM=varnok -DSEED=N -DWORK=dir -P WindowRoadAsHeadless.cmake
find_program(XVFB_RUN xvfb-run)
if(NOT XVFB_RUN)
  message("SKIPPED: xvfb-run is not installed (scripts/install-deps installs it)")
  return()
endif()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/headless ${WORK}/window)
execute_process(COMMAND ${PROGRAM} --data-dir ${WORK}/headless --headless --autoplay --seed ${SEED}
                RESULT_VARIABLE rc OUTPUT_VARIABLE headless ERROR_VARIABLE headless_err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the headless road exited with ${rc}: ${headless_err}")
endif()
execute_process(COMMAND ${XVFB_RUN} -a ${PROGRAM} --data-dir ${WORK}/window --autoplay --seed ${SEED} --quit-at-end
                RESULT_VARIABLE rc OUTPUT_VARIABLE window ERROR_VARIABLE window_err)
file(REMOVE_RECURSE ${WORK})
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the window's road exited with ${rc}: ${window_err}")
endif()
# The game's log lines aside, both print the same road, line for line.
foreach(run headless window)
  string(REGEX REPLACE "[^\n]*\\[Game\\]:[^\n]*\n" "" ${run} "${${run}}")
endforeach()
if(headless STREQUAL "")
  message(FATAL_ERROR "the headless road printed nothing")
endif()
if(NOT headless STREQUAL window)
  message(FATAL_ERROR "the window's road printed\n${window}\nwhere the headless road printed\n${headless}")
endif()
