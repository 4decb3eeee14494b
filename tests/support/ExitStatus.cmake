# Runs a command and fails unless it exits with the expected status.
# cmake -DCOMMAND="prog;arg;..." -DSTATUS=N -P ExitStatus.cmake
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc STREQUAL "${STATUS}")
  message(FATAL_ERROR "${COMMAND} exited with ${rc}, not ${STATUS}: ${err}")
endif()
