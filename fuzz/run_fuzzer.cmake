# Runs a libFuzzer target for RUNS inputs (or MAX_SECONDS, whichever comes first) on a copy of the
# committed corpus in WORK_DIR. The copy, with what the run added to it, is removed when the run
# passes; an input that broke the target stays in WORK_DIR for a look.
#   cmake -D FUZZER=<executable> -D CORPUS=<dir> -D WORK_DIR=<dir> -D RUNS=<n> -D MAX_SECONDS=<s>
#         -P run_fuzzer.cmake
foreach(required FUZZER CORPUS WORK_DIR RUNS MAX_SECONDS)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "run_fuzzer.cmake needs -D ${required}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
file(COPY "${CORPUS}/" DESTINATION "${WORK_DIR}/corpus")

execute_process(
  COMMAND "${FUZZER}" -runs=${RUNS} -max_total_time=${MAX_SECONDS} -print_final_stats=1
          "-artifact_prefix=${WORK_DIR}/" "${WORK_DIR}/corpus"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (${result}); the input that broke it is in ${WORK_DIR}/")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
