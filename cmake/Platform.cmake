# Where the desktop and the browser builds differ, a source file has a browser twin of the same
# name in a web/ folder beside it (src/app/web/WindowRunner.cpp for src/app/WindowRunner.cpp).
# dicesiege_platform_sources(VAR) keeps, from the list in VAR, the twins that fit this build.
function(dicesiege_platform_sources var)
  set(kept)
  set(sources ${${var}})
  foreach(file IN LISTS sources)
    get_filename_component(dir "${file}" DIRECTORY)
    get_filename_component(name "${file}" NAME)
    get_filename_component(leaf "${dir}" NAME)
    if(leaf STREQUAL "web")
      if(EMSCRIPTEN)
        list(APPEND kept "${file}")
      endif()
    elseif(EMSCRIPTEN AND EXISTS "${dir}/web/${name}")
      # the browser twin replaces it
    else()
      list(APPEND kept "${file}")
    endif()
  endforeach()
  set(${var} ${kept} PARENT_SCOPE)
endfunction()
