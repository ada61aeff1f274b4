# Checks the built-in Dutch and English word lists against the system's spelling dictionaries
# (Debian packages hunspell-nl and hunspell-en-us, read through libhunspell) and against the
# repository's list of words unfit for the board.
find_package(PkgConfig REQUIRED)
pkg_check_modules(HUNSPELL REQUIRED IMPORTED_TARGET hunspell)
set(WORDFILL_HUNSPELL_DICTIONARY_DIR "/usr/share/hunspell" CACHE PATH "Folder of the hunspell dictionaries")

wordfill_add_test_executable(word_dictionary_tests ${CMAKE_CURRENT_LIST_DIR}/WordTablesDictionaryTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WordTablesOffensiveTest.cpp LABELS edition)
target_link_libraries(word_dictionary_tests PRIVATE wordfill_system PkgConfig::HUNSPELL)
target_compile_definitions(word_dictionary_tests PRIVATE
    WORDFILL_HUNSPELL_DICTIONARY_DIR="${WORDFILL_HUNSPELL_DICTIONARY_DIR}"
    WORDFILL_OFFENSIVE_WORDS_FILE="${CMAKE_CURRENT_LIST_DIR}/offensive_words.txt")
add_dependencies(edition_checks word_dictionary_tests)
