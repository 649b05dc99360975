# help_text(PROGRAM OUT [DEPENDS...]): OUT is the --help of the program as
# built (a path, or a target of this build), read with an empty environment
# so that no ZIRED_* setting of the builder's own changes it or refuses it.
# The manual pages and the Windows zip's README.txt are written from it.
function(help_text program out)
  if(TARGET ${program})
    set(path $<TARGET_FILE:${program}>)
  else()
    set(path ${program})
  endif()
  add_custom_command(OUTPUT ${out}
    COMMAND sh -c "env -i \"$0\" --help > \"$1\"" ${path} ${out}
    DEPENDS ${program} ${ARGN} VERBATIM)
endfunction()
