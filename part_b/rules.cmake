# Part B's answer key, free of Qt; included from part_b/CMakeLists.txt.
add_library(part_b_rules STATIC ${CMAKE_CURRENT_LIST_DIR}/answer_key.cpp)
target_link_libraries(part_b_rules PUBLIC scoring)
set_target_properties(part_b_rules PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
