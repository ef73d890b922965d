# The build's copy of the login settings into the program's folder, run as the build runs it: the first copy
# is the shipped file, an edited copy survives the next build, and every copy is for the owner and the group
# alone, whatever the umask.
#   cmake -DSCRIPT=<CopySettings.cmake> -DSHIPPED=<LoginSettings.ini> -DWORK=<scratch folder> -P test_settings_copy.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(copy "${WORK}/LoginSettings.ini")

function(run_build_step)
  # Under the widest umask, so the rights are the step's own.
  execute_process(COMMAND sh -c "umask 000 && \"$0\" -DFROM=\"$1\" -DTO=\"$2\" -P \"$3\""
                          "${CMAKE_COMMAND}" "${SHIPPED}" "${copy}" "${SCRIPT}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "the copy step failed: ${failed}")
  endif()
endfunction()

function(expect_rights case)
  execute_process(COMMAND stat -c %a "${copy}" OUTPUT_VARIABLE mode OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT mode STREQUAL "640")
    message(FATAL_ERROR "${case}: the copy's rights are ${mode}, not 640")
  endif()
endfunction()

function(expect_text case expected)
  file(READ "${copy}" text)
  if(NOT text STREQUAL expected)
    message(FATAL_ERROR "${case}: the copy reads\n${text}")
  endif()
endfunction()

run_build_step()
file(READ "${SHIPPED}" shipped)
expect_text("first build" "${shipped}")
expect_rights("first build")

set(edited "${shipped}EmbeddedFile=/srv/er/hospital.sqlite\n")
file(WRITE "${copy}" "${edited}")
run_build_step()
expect_text("next build after an edit" "${edited}")
expect_rights("next build after an edit")

# A copy an older build made readable by every account.
file(CHMOD "${copy}" FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
run_build_step()
expect_text("older build's copy" "${edited}")
expect_rights("older build's copy")

file(GLOB leftovers "${WORK}/*.new")
if(leftovers)
  message(FATAL_ERROR "left behind: ${leftovers}")
endif()
message(STATUS "settings copy: kept when edited, 640 throughout")
