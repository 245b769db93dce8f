# The browser build's two programs, both from main.cpp and the same libraries:
#  - dicesiege: the page's game in build/web/ (index.html, dicesiege.js, .wasm, .data); the content
#    and the font are packed into the .data file, the save data lives on IndexedDB;
#  - dicesiege_node: the same game for node with the real file system, so that the headless
#    scenario scripts run against the web build and their dumps can be compared with native ones.
set(DICESIEGE_WEB_PAGE_DIR "${CMAKE_SOURCE_DIR}/build/web" CACHE PATH "Where make web puts the page")
set(DICESIEGE_WEB_FONT_FILE "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf" CACHE FILEPATH
    "The TrueType font packed with the page")
if(NOT EXISTS "${DICESIEGE_WEB_FONT_FILE}")
  message(FATAL_ERROR "${DICESIEGE_WEB_FONT_FILE} is missing: apt-get install fonts-dejavu-core")
endif()
# Where the page finds the font inside its packed data; the engine's web font locator reads it.
target_compile_definitions(dicesiege_engine PRIVATE DICESIEGE_WEB_FONT="/fonts/game.ttf")

set(web_common_links -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sEXIT_RUNTIME=0)

set_target_properties(dicesiege PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${DICESIEGE_WEB_PAGE_DIR}")
target_link_options(dicesiege PRIVATE ${web_common_links} -sENVIRONMENT=web -lidbfs.js
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/pre.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
  "SHELL:--preload-file ${DICESIEGE_WEB_FONT_FILE}@/fonts/game.ttf"
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,FS
  # SDL's browser audio calls runtime functions that only a port build of SDL would ask for (the
  # list is in a file: their names begin with a dollar, which the build tools would expand).
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/runtime-functions.json")
set_property(TARGET dicesiege APPEND PROPERTY LINK_DEPENDS "${CMAKE_SOURCE_DIR}/web/pre.js" "${CMAKE_SOURCE_DIR}/web/index.html")
file(GLOB web_content CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/content/*")
set_property(TARGET dicesiege APPEND PROPERTY LINK_DEPENDS ${web_content})
add_custom_command(TARGET dicesiege POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "${CMAKE_SOURCE_DIR}/web/index.html" "${DICESIEGE_WEB_PAGE_DIR}/index.html")

add_executable(dicesiege_node main.cpp)
target_link_libraries(dicesiege_node PRIVATE dicesiege_app dicesiege_warnings)
target_link_options(dicesiege_node PRIVATE ${web_common_links} -sENVIRONMENT=node -sNODERAWFS=1)
