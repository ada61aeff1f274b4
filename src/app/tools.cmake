# The tools for designers and soak tests (no SDL): wordfill-levels and wordfill-sim.
if(NOT TARGET nlohmann_json::nlohmann_json)
    find_package(nlohmann_json 3 REQUIRED)
endif()

add_library(wordfill_tools STATIC ${CMAKE_CURRENT_LIST_DIR}/LevelPreview.cpp)
target_link_libraries(wordfill_tools PUBLIC wordfill_system wordfill_app_support nlohmann_json::nlohmann_json)

add_executable(wordfill-levels ${CMAKE_CURRENT_LIST_DIR}/wordfill_levels_main.cpp)
target_link_libraries(wordfill-levels PRIVATE wordfill_tools)
set_target_properties(wordfill-levels PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/src/app)

# The headless game: the real controller and scene, stepped at 1/60 s.
add_library(wordfill_session STATIC
    ${CMAKE_CURRENT_LIST_DIR}/FlushObservedStore.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameDriver.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameProbe.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameSession.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SimulationBot.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SimulationCommandLine.cpp
)
target_link_libraries(wordfill_session PUBLIC wordfill_app_support wordfill_scene wordfill_system nlohmann_json::nlohmann_json)

add_executable(wordfill-sim ${CMAKE_CURRENT_LIST_DIR}/wordfill_sim_main.cpp)
target_link_libraries(wordfill-sim PRIVATE wordfill_session)
set_target_properties(wordfill-sim PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/src/app)
