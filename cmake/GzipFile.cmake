# SPDX-License-Identifier: GPL-3.0-or-later
# gzip_file(INPUT OUTPUT): a build rule that compresses INPUT into OUTPUT as Debian installs
# documentation (gzip -9n: no name or time stamp inside, so the same text gives the same bytes).
find_program(GZIP_EXECUTABLE gzip REQUIRED)

function(gzip_file input output)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${GZIP_EXECUTABLE} -9n --stdout ${input} > ${output}
    DEPENDS ${input}
    COMMENT "Compressing ${output}")
endfunction()
