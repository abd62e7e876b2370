# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack on the staged package tree before it is packed: strips the programs as the
# distribution's tools do, dropping the symbols, the debugging information and the .comment
# and .note sections (the compiler's name and the like) that an installed program does not use.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file IN LISTS staged)
  if(IS_SYMLINK "${file}")
    continue()
  endif()
  file(READ "${file}" magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46") # an ELF file
    execute_process(COMMAND strip --remove-section=.comment --remove-section=.note "${file}"
                    RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "strip failed on ${file}")
    endif()
  endif()
endforeach()
