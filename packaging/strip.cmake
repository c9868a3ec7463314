# Strips the staged program as Debian's own tools do: symbols and the compiler's notes go.
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/games/*")
foreach(program IN LISTS programs)
  execute_process(COMMAND "${CPACK_STRIP_PROGRAM}" --strip-unneeded --remove-section=.comment --remove-section=.note
    "${program}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
