# Part A's answer key, free of Qt; included from part_a/CMakeLists.txt.
add_library(part_a_rules STATIC ${CMAKE_CURRENT_LIST_DIR}/answer_key.cpp)
target_link_libraries(part_a_rules PUBLIC scoring)
set_target_properties(part_a_rules PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
