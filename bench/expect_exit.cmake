# Runs PROGRAM with ARGUMENTS, and fails unless it exits with EXIT and what it writes matches SAYS.
#   cmake -DPROGRAM=... -DARGUMENTS="a;b" -DEXIT=1 -DSAYS=regex -P expect_exit.cmake
execute_process(COMMAND ${PROGRAM} ${ARGUMENTS} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result STREQUAL EXIT)
  message(FATAL_ERROR "${PROGRAM} exited with ${result}, not ${EXIT}:\n${output}${errors}")
endif()
if(NOT "${output}${errors}" MATCHES "${SAYS}")
  message(FATAL_ERROR "${PROGRAM} did not say \"${SAYS}\":\n${output}${errors}")
endif()
