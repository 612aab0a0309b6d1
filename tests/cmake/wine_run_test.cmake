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

# The program, and what it starts, runs with address space randomisation off
# (ADDR_NO_RANDOMIZE, 0x0040000, in its personality): wine_run.sh says why.
execute_process(COMMAND sh ${WINE_RUN} sh -c "sh -c 'cat /proc/self/personality'"
  OUTPUT_VARIABLE personality RESULT_VARIABLE status TIMEOUT 10)
string(STRIP "${personality}" personality)
if(NOT status STREQUAL "0" OR NOT personality MATCHES "^[0-9a-f]+$")
  message(FATAL_ERROR "status ${status}, personality [${personality}]")
endif()
math(EXPR no_randomize "0x${personality} & 0x0040000")
if(no_randomize EQUAL 0)
  message(FATAL_ERROR "personality ${personality}: addresses are randomised")
endif()

# A program that fails having written nothing, as Wine does when it cannot
# start one, is said to have done so.
execute_process(COMMAND sh ${WINE_RUN} sh -c "exit 1"
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 10)
if(NOT status STREQUAL "1" OR NOT out STREQUAL "" OR NOT err MATCHES "ended with status 1 and wrote nothing")
  message(FATAL_ERROR "status ${status}, standard output [${out}], error [${err}]")
endif()
