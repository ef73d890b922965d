# The login settings in the program's folder: copied from the shipped ones only where none is there yet,
# since the copy there is the one a site edits (EmbeddedFile=, the hospital server's password, the
# access-code key) and a build must not put the shipped one back over it; and for the owner and the group
# alone, whatever the umask, since it can hold that password and key.
#   cmake -DFROM=<shipped file> -DTO=<program folder's file> -P CopySettings.cmake
if(NOT FROM OR NOT TO)
  message(FATAL_ERROR "CopySettings.cmake needs FROM and TO")
endif()
set(rights FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ)
if(EXISTS "${TO}")
  # A copy an older build left readable by every account is narrowed; its text stays as edited.
  file(CHMOD "${TO}" ${rights})
else()
  # Closed before it takes its name, so that no other account can open it in between.
  file(COPY_FILE "${FROM}" "${TO}.new")
  file(CHMOD "${TO}.new" ${rights})
  file(RENAME "${TO}.new" "${TO}")
endif()
