# fiztest.exe: a Windows program of its own (no console), one file with Qt and the C++ runtime
# linked in, carrying in its resources the program's icon, its version and its manifest.
set_target_properties(fiztest PROPERTIES WIN32_EXECUTABLE ON)

find_package(Python3 REQUIRED COMPONENTS Interpreter)
list(TRANSFORM FIZTEST_ICON_SIZES PREPEND ${PROJECT_SOURCE_DIR}/assets/fiztest_ OUTPUT_VARIABLE icon_pngs)
list(TRANSFORM icon_pngs APPEND .png)
set(icon ${CMAKE_CURRENT_BINARY_DIR}/fiztest.ico)
add_custom_command(OUTPUT ${icon}
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/packaging/windows/png_to_ico.py ${icon}
    ${icon_pngs}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/windows/png_to_ico.py ${icon_pngs}
  COMMENT "Making the program's icon"
  VERBATIM)

include(${PROJECT_SOURCE_DIR}/packaging/windows/product.cmake)
set(FIZTEST_ICON ${icon})
set(FIZTEST_WINDOWS_ICON ${icon} CACHE INTERNAL "The program's icon, which its MSI shows too")
set(FIZTEST_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/fiztest.manifest)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/fiztest.manifest.in ${FIZTEST_MANIFEST} @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/fiztest.rc.in fiztest.rc @ONLY)
target_sources(fiztest PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/fiztest.rc ${icon})
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/fiztest.rc PROPERTIES
  OBJECT_DEPENDS "${icon};${FIZTEST_MANIFEST}")
