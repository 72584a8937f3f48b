# Helpers shared by the install and package checks (cmake -P scripts).

function(fail)
  string(JOIN "" message ${ARGN})
  message(FATAL_ERROR "${message}")
endfunction()

# Runs a command; fails with its output unless it ends with status 0. The output is left in `output`.
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    list(JOIN ARGN " " command)
    fail("${command} ended with ${status}:\n${out}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()

# The files expected under the installation prefix, sorted.
function(expected_files prefix out)
  file(STRINGS ${EXPECTED} files)
  list(TRANSFORM files PREPEND "${prefix}")
  list(SORT files)
  set(${out} "${files}" PARENT_SCOPE)
endfunction()

function(expect_same_files what expected actual)
  if(NOT expected STREQUAL actual)
    set(missing ${expected})
    set(extra ${actual})
    list(REMOVE_ITEM missing ${actual})
    list(REMOVE_ITEM extra ${expected})
    list(JOIN missing "\n  " missing)
    list(JOIN extra "\n  " extra)
    fail("${what} differs from the expected list.\nmissing:\n  ${missing}\nnot expected:\n  ${extra}")
  endif()
endfunction()
