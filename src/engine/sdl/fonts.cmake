# The game's font, DejaVu Sans from Debian's fonts-dejavu-core (it covers Cyrillic), goes next to
# every binary that draws text: wordfill_copy_fonts(target).
set(WORDFILL_FONT_FOLDER /usr/share/fonts/truetype/dejavu)
set(WORDFILL_FONT_FILES ${WORDFILL_FONT_FOLDER}/DejaVuSans.ttf ${WORDFILL_FONT_FOLDER}/DejaVuSans-Bold.ttf)
foreach(font ${WORDFILL_FONT_FILES})
    if(NOT EXISTS ${font})
        message(FATAL_ERROR "${font} is missing: install fonts-dejavu-core (scripts/install-deps.sh)")
    endif()
endforeach()

function(wordfill_copy_fonts target)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${WORDFILL_FONT_FILES} $<TARGET_FILE_DIR:${target}>
        COMMENT "Copying the fonts next to ${target}"
        VERBATIM)
endfunction()
