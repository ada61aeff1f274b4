# The browser edition's fonts cut down to the characters the game can draw (every string literal
# of the game's code, in both cases, and printable ASCII) by scripts/site/subset-fonts.py with
# Debian's fontTools. wordfill_subset_fonts(FOLDER FILES) makes FOLDER/DejaVuSans*.ttf and sets
# FILES to them (for DEPENDS).
include(${PROJECT_SOURCE_DIR}/src/engine/sdl/fonts.cmake)
find_program(WORDFILL_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT WORDFILL_SYSTEM_PYTHON)
    find_program(WORDFILL_SYSTEM_PYTHON python3 REQUIRED)
endif()

function(wordfill_subset_fonts folder files_var)
    # The game's texts live in these libraries' sources, each listed by name where it is built.
    set(sources)
    foreach(library wordfill_system wordfill_scene)
        get_target_property(library_sources ${library} SOURCES)
        get_target_property(library_folder ${library} SOURCE_DIR)
        foreach(source IN LISTS library_sources)
            if(NOT IS_ABSOLUTE ${source})
                set(source ${library_folder}/${source})
            endif()
            list(APPEND sources ${source})
        endforeach()
    endforeach()
    set(outputs)
    foreach(font IN LISTS WORDFILL_FONT_FILES)
        get_filename_component(name ${font} NAME)
        list(APPEND outputs ${folder}/${name})
    endforeach()
    add_custom_command(OUTPUT ${outputs} ${folder}/characters.txt
        COMMAND ${WORDFILL_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/scripts/site/subset-fonts.py ${folder}
                ${WORDFILL_FONT_FILES} --sources ${sources}
        DEPENDS ${PROJECT_SOURCE_DIR}/scripts/site/subset-fonts.py ${WORDFILL_FONT_FILES} ${sources}
        COMMENT "Subsetting the fonts to the game's characters"
        VERBATIM)
    set(${files_var} ${outputs} PARENT_SCOPE)
endfunction()
