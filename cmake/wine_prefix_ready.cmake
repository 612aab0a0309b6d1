# Makes sure the Wine prefix exists and has settled before anything runs in
# it: Wine creates it on first use and goes on updating it in the
# background, and a program started meanwhile may fail. The first start can
# also fail outright while the prefix is being made ("could not load
# kernel32.dll"), so a failed start is tried again once the prefix has
# settled. Run with cmake -P: by the samples step of the build and by ctest
# as a fixture. Wine runs unrandomised, as under wine_run.sh (it says why).
set(attempts 3)
foreach(attempt RANGE 1 ${attempts})
  execute_process(COMMAND setarch -R wine cmd.exe /c exit RESULT_VARIABLE started
    OUTPUT_QUIET ERROR_VARIABLE wine_said)
  execute_process(COMMAND wineserver --wait)
  if(started EQUAL 0)
    return()
  endif()
endforeach()
message(FATAL_ERROR
  "Wine cannot start a program (WINEPREFIX=$ENV{WINEPREFIX}): ${started}\n${wine_said}")
