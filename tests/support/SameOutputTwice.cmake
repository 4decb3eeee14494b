# Runs a command twice (two processes) and fails unless it succeeds both times with the same output.
# cmake -DCOMMAND="prog;arg;..." -P SameOutputTwice.cmake
foreach(run 1 2)
  execute_process(COMMAND ${COMMAND} RESULT_VARIABLE rc OUTPUT_VARIABLE out${run} ERROR_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "run ${run} of ${COMMAND} exited with ${rc}")
  endif()
endforeach()
if(NOT out1 STREQUAL out2)
  message(FATAL_ERROR "two runs of ${COMMAND} printed different text")
endif()
if(out1 STREQUAL "")
  message(FATAL_ERROR "${COMMAND} printed nothing")
endif()
