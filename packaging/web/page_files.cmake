# put_on_page(<files-var> <target> <folder>): copies Qt's loader and a program built for the page
# (<target>.js, <target>.wasm) into a page's folder, the program's two files also gzip- and
# brotli-compressed beside them (they shrink to a third; the loader is small) for a server that
# sends those where the browser takes them. <files-var> is set to the files made.
find_program(GZIP gzip REQUIRED)
find_program(BROTLI brotli REQUIRED)

function(put_on_page files_var target folder)
  set(files)
  foreach(file ${target}.js ${target}.wasm qtloader.js)
    set(copied ${folder}/${file})
    set(commands COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE_DIR:${target}>/${file} ${copied})
    set(outputs ${copied})
    if(NOT file STREQUAL "qtloader.js")
      list(APPEND commands
        COMMAND ${GZIP} -9 -n -k -f ${copied}
        COMMAND ${BROTLI} -q 9 -k -f ${copied})
      list(APPEND outputs ${copied}.gz ${copied}.br)
    endif()
    add_custom_command(OUTPUT ${outputs} ${commands}
      DEPENDS ${target}
      COMMENT "Putting ${file} onto the page"
      VERBATIM)
    list(APPEND files ${outputs})
  endforeach()
  set(${files_var} ${files} PARENT_SCOPE)
endfunction()
