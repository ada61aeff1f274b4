target_sources(wordfill_system PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/DutchWordTable.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EnglishWordTable.cpp
)
