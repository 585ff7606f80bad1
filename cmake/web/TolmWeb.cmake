# Turns an executable into a web site folder: our index.html, the .js/.wasm and the preloaded data.
#
#   include(cmake/web/TolmWeb.cmake)
#   tolm_web_app(<target> SITE <dir> DATA <dir> TITLE <text> [MOUNT <path>] [FILES <file>...]
#                [DATA_DEPENDS <file>...] [PRE_JS <file>...])
#
# SITE is the folder that any static web server can serve. DATA is packed into <target>.data and
# appears at MOUNT (default /data) in the program's file system; DATA_DEPENDS are files whose change
# repacks it (by default what is in DATA at configure time). FILES are copied next to index.html.
# PRE_JS files are linked into <target>.js ahead of the program.
include_guard(GLOBAL)
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "TolmWeb.cmake is for the web build (cmake/web/Toolchain.cmake)")
endif()
set(TOLM_WEB_DIR "${CMAKE_CURRENT_LIST_DIR}")
get_filename_component(TOLM_WEB_PAGE "${CMAKE_CURRENT_LIST_DIR}/../../web/index.html" ABSOLUTE)

function(tolm_web_app target)
  cmake_parse_arguments(ARG "" "SITE;DATA;TITLE;MOUNT" "FILES;DATA_DEPENDS;PRE_JS" ${ARGN})
  if(NOT ARG_SITE OR NOT ARG_DATA)
    message(FATAL_ERROR "tolm_web_app(${target}): SITE and DATA are required")
  endif()
  if(NOT ARG_MOUNT)
    set(ARG_MOUNT /data)
  endif()
  target_link_options(${target} PRIVATE
    # The page grows the heap as art is rasterized; the store lives in IndexedDB (IDBFS).
    -sALLOW_MEMORY_GROWTH=1
    -sENVIRONMENT=web
    -lidbfs.js
    # SDL's audio code calls these from inline JavaScript, which the linker cannot see; the list
    # is in a file because CMake mangles `$` in options.
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${TOLM_WEB_DIR}/library_funcs.json"
    "SHELL:--preload-file ${ARG_DATA}@${ARG_MOUNT}")
  foreach(js IN LISTS ARG_PRE_JS)
    target_link_options(${target} PRIVATE "SHELL:--pre-js ${js}")
  endforeach()
  if(ARG_DATA_DEPENDS)
    set(data_files ${ARG_DATA_DEPENDS})
  else()
    file(GLOB_RECURSE data_files CONFIGURE_DEPENDS "${ARG_DATA}/*")
  endif()
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
    ${data_files} ${ARG_PRE_JS} "${TOLM_WEB_DIR}/library_funcs.json")

  set(TOLM_WEB_SCRIPT "${target}.js")
  set(TOLM_WEB_TITLE "${ARG_TITLE}")
  configure_file("${TOLM_WEB_PAGE}" "${CMAKE_CURRENT_BINARY_DIR}/${target}-index.html" @ONLY)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory "${ARG_SITE}"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different
      "$<TARGET_FILE_DIR:${target}>/${target}.js" "$<TARGET_FILE_DIR:${target}>/${target}.wasm"
      "$<TARGET_FILE_DIR:${target}>/${target}.data" "${ARG_SITE}/"
    VERBATIM)
  # The page and the extra files follow their own changes, without a new link.
  set(page_outputs "${ARG_SITE}/index.html")
  set(page_commands COMMAND ${CMAKE_COMMAND} -E copy_if_different
    "${CMAKE_CURRENT_BINARY_DIR}/${target}-index.html" "${ARG_SITE}/index.html")
  foreach(file IN LISTS ARG_FILES)
    get_filename_component(name "${file}" NAME)
    list(APPEND page_outputs "${ARG_SITE}/${name}")
    list(APPEND page_commands COMMAND ${CMAKE_COMMAND} -E copy_if_different "${file}" "${ARG_SITE}/${name}")
  endforeach()
  add_custom_command(OUTPUT ${page_outputs}
    COMMAND ${CMAKE_COMMAND} -E make_directory "${ARG_SITE}"
    ${page_commands}
    DEPENDS "${CMAKE_CURRENT_BINARY_DIR}/${target}-index.html" ${ARG_FILES}
    VERBATIM)
  add_custom_target(${target}_page ALL DEPENDS ${page_outputs})
endfunction()
