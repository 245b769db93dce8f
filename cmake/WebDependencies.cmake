# The browser build's libraries, under the names the native build finds them by.
#
# SDL2, SDL2_ttf, SDL2_image, freetype and SQLite are built for the web by scripts/install-web-deps
# into DICESIEGE_WEB_DEPS. The header-only libraries (nlohmann/json, CLI11, and fmt used header-only)
# are the distribution's own; their folders alone are linked into one include folder, so that the
# host's other headers never meet emscripten's C library.
set(DICESIEGE_WEB_DEPS "${CMAKE_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH
    "Where scripts/install-web-deps installed the web libraries")
set(DICESIEGE_HOST_INCLUDE "/usr/include" CACHE PATH "Where the distribution's header-only libraries are")
set(web_lib "${DICESIEGE_WEB_DEPS}/lib")
foreach(lib libSDL2.a libSDL2_ttf.a libSDL2_image.a libfreetype.a libsqlite3.a)
  if(NOT EXISTS "${web_lib}/${lib}")
    message(FATAL_ERROR "${web_lib}/${lib} is missing: run scripts/install-web-deps (make web does)")
  endif()
endforeach()

set(host_headers "${CMAKE_BINARY_DIR}/host-headers")
file(MAKE_DIRECTORY "${host_headers}")
foreach(dir nlohmann CLI fmt)
  if(NOT EXISTS "${DICESIEGE_HOST_INCLUDE}/${dir}")
    message(FATAL_ERROR "${DICESIEGE_HOST_INCLUDE}/${dir} is missing: run scripts/install-web-deps")
  endif()
  file(CREATE_LINK "${DICESIEGE_HOST_INCLUDE}/${dir}" "${host_headers}/${dir}" SYMBOLIC)
endforeach()

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE "${host_headers}")
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 SYSTEM INTERFACE "${host_headers}")
add_library(fmt::fmt INTERFACE IMPORTED)
target_include_directories(fmt::fmt SYSTEM INTERFACE "${host_headers}")
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY=1)

add_library(SQLite::SQLite3 STATIC IMPORTED)
set_target_properties(SQLite::SQLite3 PROPERTIES IMPORTED_LOCATION "${web_lib}/libsqlite3.a")
target_include_directories(SQLite::SQLite3 SYSTEM INTERFACE "${DICESIEGE_WEB_DEPS}/include")

# The window, text and PNG files (the font is packed with the page; no fontconfig).
add_library(PkgConfig::DICESIEGE_MEDIA INTERFACE IMPORTED)
target_include_directories(PkgConfig::DICESIEGE_MEDIA SYSTEM INTERFACE "${DICESIEGE_WEB_DEPS}/include/SDL2")
target_link_libraries(PkgConfig::DICESIEGE_MEDIA INTERFACE "${web_lib}/libSDL2_ttf.a" "${web_lib}/libSDL2_image.a"
                      "${web_lib}/libfreetype.a" "${web_lib}/libSDL2.a")

# The standard library of this emscripten predates <coroutine>: a shim header maps its
# experimental one into std (the shim's folder comes before the system's).
include_directories(BEFORE SYSTEM "${CMAKE_SOURCE_DIR}/web/include")
# Exceptions as JavaScript exceptions; symmetric transfer between routines needs tail calls.
add_compile_options(-fexceptions -mtail-call -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -mtail-call)
# Emscripten's JavaScript optimizer needs the distribution's acorn, which a node not from the
# distribution does not look for.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env "NODE_PATH=/usr/share/nodejs")
