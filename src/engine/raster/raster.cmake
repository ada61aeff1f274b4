# The software rasteriser every picture of the game is drawn with; pure C++.
target_sources(wordfill_engine PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/CoverageMask.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Paint.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Painter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Path.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PictureRasterising.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PreparedPictures.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShadowMaskCache.cpp
)
