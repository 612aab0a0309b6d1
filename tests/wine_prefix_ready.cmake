# Makes sure the Wine prefix exists and has settled before the tests start:
# Wine creates it on first use and goes on updating it in the background, and
# programs started meanwhile may fail. Run by ctest as a fixture: cmake -P.
execute_process(COMMAND wine cmd.exe /c exit RESULT_VARIABLE started)
execute_process(COMMAND wineserver --wait)
if(NOT started EQUAL 0)
  message(FATAL_ERROR "Wine cannot start a program (WINEPREFIX=$ENV{WINEPREFIX}): ${started}")
endif()
