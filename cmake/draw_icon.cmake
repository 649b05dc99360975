# draw_icon(SIZE ICON LIST): ICON is the program's icon (MAKE_ICON: the ball
# of the example set) as a PNG of SIZE x SIZE dots, added to the list named
# LIST. The desktop's icons and the Windows icon's pictures are drawn so.
function(draw_icon size icon list)
  get_filename_component(folder ${icon} DIRECTORY)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${MAKE_ICON} ${ZIRED_ICON_PATTERN} ${ZIRED_ICON_SLOT} ${size} ${icon}
    DEPENDS ${MAKE_ICON} ${ZIRED_ICON_PATTERN}
    COMMENT "Drawing the ${size}x${size} icon")
  set(${list} ${${list}} ${icon} PARENT_SCOPE)
endfunction()
