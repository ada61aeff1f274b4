# Sound clips synthesised by code; pure C++.
target_sources(wordfill_engine PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/BackgroundSynthesis.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LateAudioOutput.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Synth.cpp
)
