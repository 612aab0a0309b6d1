# Writes the man page of orlanvex-cli from its own --help, so the two never
# disagree. Run as a script:
#   cmake -DCLI=path/to/orlanvex-cli -DOUTPUT=orlanvex-cli.1 -P help_to_man.cmake
# The help text's shape (src/cli/cli_options.cpp) maps onto the page: the
# first line is NAME, the text up to "Usage:" DESCRIPTION, the usage line
# SYNOPSIS, the positional arguments ARGUMENTS, the option list OPTIONS, and every footer paragraph headed
# "Heading:" a section of that name, kept as laid out.
cmake_minimum_required(VERSION 3.25)

if(NOT CLI OR NOT OUTPUT)
  message(FATAL_ERROR "help_to_man.cmake: give -DCLI=<program> -DOUTPUT=<page>")
endif()

execute_process(COMMAND ${CLI} --help OUTPUT_VARIABLE help RESULT_VARIABLE help_status)
execute_process(COMMAND ${CLI} --version OUTPUT_VARIABLE version RESULT_VARIABLE version_status
  OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT help_status EQUAL 0 OR NOT version_status EQUAL 0 OR help STREQUAL "")
  message(FATAL_ERROR "help_to_man.cmake: ${CLI} --help or --version failed")
endif()
get_filename_component(program ${CLI} NAME_WE)
string(TOUPPER ${program} program_upper)

# Roff text: backslashes escaped, hyphens that start an option or stand as a
# dash kept as minus signs, and no line may start with a control character.
function(roff_text text out)
  string(REPLACE "\\" "\\e" text "${text}")
  foreach(pass 1 2)  # twice, for the second hyphen of "--"
    string(REGEX REPLACE "(^| |,|\\(|-)-" "\\1\\\\-" text "${text}")
  endforeach()
  string(REGEX REPLACE "^([.'])" "\\\\&\\1" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# CMake lists split on ";" and pair up "[ ]": both are kept out of the way
# while the text is walked line by line.
string(REPLACE ";" "@SEMICOLON@" help "${help}")
string(REPLACE "[" "@LBRACKET@" help "${help}")
string(REPLACE "]" "@RBRACKET@" help "${help}")
string(REGEX REPLACE "\n$" "" help "${help}")
string(REPLACE "\n" ";" lines "${help}")

set(name "")
set(synopsis "")
set(description "")
set(page "")  # OPTIONS and the footer sections
set(state name)
foreach(line IN LISTS lines)
  if(state STREQUAL "name")
    roff_text("${line}" name)
    set(state description)
  elseif(line MATCHES "^Usage: (.*)$")
    roff_text("${CMAKE_MATCH_1}" synopsis)
    string(REGEX REPLACE "^([^ ]+)" "\\\\fB\\1\\\\fR" synopsis "${synopsis}")
    set(state usage)
  elseif(line STREQUAL "Positionals:")
    string(APPEND page ".SH ARGUMENTS\n")
    set(state options)
  elseif(line STREQUAL "Options:")
    string(APPEND page ".SH OPTIONS\n")
    set(state options)
  # An option's line: its names, its argument (a word in capitals, or the
  # values it takes, as in "builtin|ffmpeg") and the start of its text, which
  # begins on the next line when the names and argument fill the column.
  elseif(state STREQUAL "options" AND
      line MATCHES "^  (-[^ ]+|[A-Z]+ \\.\\.\\.)( [A-Za-z.|=]+)?(  +(.*))?$")
    roff_text("${CMAKE_MATCH_1}" flag)
    set(argument "${CMAKE_MATCH_2}")
    roff_text("${CMAKE_MATCH_4}" text)
    string(REPLACE "," ", " flag "${flag}")
    if(argument)
      string(STRIP "${argument}" argument)
      set(argument " \\fI${argument}\\fR")
    endif()
    string(APPEND page ".TP\n\\fB${flag}\\fR${argument}\n")
    if(NOT text STREQUAL "")
      string(APPEND page "${text}\n")
    endif()
  elseif(state STREQUAL "options" AND line MATCHES "^  +(.*)$")
    roff_text("${CMAKE_MATCH_1}" text)
    string(APPEND page "${text}\n")
  elseif(line MATCHES "^([A-Z][A-Za-z ]*):$" AND NOT state STREQUAL "description")
    string(TOUPPER "${CMAKE_MATCH_1}" heading)
    if(state STREQUAL "footer")
      string(APPEND page ".fi\n")
    endif()
    string(APPEND page ".SH ${heading}\n.nf\n")
    set(state footer)
  elseif(state STREQUAL "footer" AND NOT line STREQUAL "")
    # The help's two-space indent goes (REGEX REPLACE would take every pair).
    if(line MATCHES "^  ")
      string(SUBSTRING "${line}" 2 -1 line)
    endif()
    roff_text("${line}" text)
    string(APPEND page "${text}\n")
  elseif(state STREQUAL "description")
    if(line STREQUAL "")
      string(APPEND description ".PP\n")
    else()
      roff_text("${line}" text)
      string(APPEND description "${text}\n")
    endif()
  endif()
endforeach()
if(state STREQUAL "footer")
  string(APPEND page ".fi\n")
endif()

string(REGEX REPLACE "^(\\.PP\n)+" "" description "${description}")
string(REGEX REPLACE "(\\.PP\n)+$" "" description "${description}")
set(page ".\\\" -*- coding: UTF-8 -*-
.TH ${program_upper} 1 \"\" \"${program} ${version}\" \"User Commands\"
.SH NAME
${name}
.SH SYNOPSIS
${synopsis}
.SH DESCRIPTION
${description}${page}")
string(REPLACE "@SEMICOLON@" ";" page "${page}")
string(REPLACE "@LBRACKET@" "[" page "${page}")
string(REPLACE "@RBRACKET@" "]" page "${page}")
file(WRITE ${OUTPUT} "${page}")
