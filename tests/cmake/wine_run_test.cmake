# wine_run.sh hands back the program's output, each stream to its own, and
# its exit status, and ends when the program ends although a process the
# program started lives on with the program's output (as Wine's server and
# services do). Run with cmake -DWINE_RUN=<wine_run.sh> -P.
set(program [[echo first; echo warning >&2; sleep 0.3; echo second; sleep 20 & exit 3]])
execute_process(COMMAND sh ${WINE_RUN} sh -c "${program}"
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 10)
if(NOT status STREQUAL "3")
  message(FATAL_ERROR "status ${status}, not the program's 3 (a timeout means the "
    "caller waited for what the program left running)")
endif()
if(NOT out STREQUAL "first\nsecond\n" OR NOT err STREQUAL "warning\n")
  message(FATAL_ERROR "standard output [${out}] and error [${err}] are not the program's")
endif()
