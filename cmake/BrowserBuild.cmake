# The browser build (Emscripten, WebGL 2): the third-party libraries that scripts/web-libs built from
# Debian's source packages, under the target names the desktop build gets from Debian's -dev packages,
# the compiler settings the browser needs, and ar_browser_page(), which turns the program into the page.
set(AR_WEB_LIBS "" CACHE PATH "The browser libraries' prefix (scripts/web-libs prints it)")
if(NOT EXISTS "${AR_WEB_LIBS}/lib/libSDL2.a")
  message(FATAL_ERROR "AR_WEB_LIBS='${AR_WEB_LIBS}' holds no browser libraries: build with scripts/web")
endif()
set(web_include ${AR_WEB_LIBS}/include)
set(web_lib ${AR_WEB_LIBS}/lib)

function(ar_web_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "INCLUDE;LIBS;DEFINES;LINK_OPTIONS")
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  # Imported targets' headers are system headers: their warnings are not ours to fix.
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${arg_INCLUDE}"
    INTERFACE_LINK_LIBRARIES "${arg_LIBS}" INTERFACE_COMPILE_DEFINITIONS "${arg_DEFINES}"
    INTERFACE_LINK_OPTIONS "${arg_LINK_OPTIONS}")
endfunction()

ar_web_library(SDL2::SDL2 INCLUDE ${web_include}/SDL2 LIBS ${web_lib}/libSDL2.a)
ar_web_library(pugixml::pugixml INCLUDE ${web_include} LIBS ${web_lib}/libpugixml.a)
ar_web_library(SQLite::SQLite3 INCLUDE ${web_include} LIBS ${web_lib}/libsqlite3.a)
# Debian's libstb is built from its headers; so is ours, in this build, with whatever parts the game uses.
add_library(ar_web_stb STATIC ${CMAKE_CURRENT_LIST_DIR}/browser-stb.c)
target_include_directories(ar_web_stb SYSTEM PRIVATE ${web_include}/stb)
target_compile_options(ar_web_stb PRIVATE -Os -w)
ar_web_library(PkgConfig::STB INCLUDE ${web_include}/stb LIBS ar_web_stb)
ar_web_library(glm::glm INCLUDE ${web_include})
ar_web_library(nlohmann_json::nlohmann_json INCLUDE ${web_include})
# Debian's spdlog headers expect an external fmt; here both are header-only.
ar_web_library(spdlog::spdlog INCLUDE ${web_include} DEFINES FMT_HEADER_ONLY)
ar_web_library(Threads::Threads)
ar_web_library(PkgConfig::GLESV2 LINK_OPTIONS -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
set(BULLET_INCLUDE_DIRS ${web_include}/bullet)
set(BULLET_LIBRARIES ${web_lib}/libBulletDynamics.a ${web_lib}/libBulletCollision.a ${web_lib}/libLinearMath.a)

# Caught exceptions must not end the page; the browser's own exception handling is far smaller than
# exceptions emulated in JavaScript.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# Emscripten's libc++ lacks a few C++20 pieces the game uses; our own stand in for them.
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:SHELL:-include ${CMAKE_SOURCE_DIR}/src/platform/compat/BrowserStd.h>"
                    "$<$<COMPILE_LANGUAGE:CXX>:SHELL:-isystem ${CMAKE_SOURCE_DIR}/src/platform/compat/browser>")
if(NOT CMAKE_BUILD_TYPE OR CMAKE_BUILD_TYPE STREQUAL "MinSizeRel")
  # Size decides how soon a phone can play; -Oz is barely slower than -O2 for this game's frame.
  add_compile_options(-Oz)
  # No --closure: Debian's Closure Compiler is far too old for this Emscripten; it would only shrink
  # the JavaScript, some 100 kB of the page.
  add_link_options(-Oz)
endif()

# The page: the program as animal-race.js + .wasm, its packaged assets as animal-race.data, and the
# page's own files from web/ beside them.
function(ar_browser_page target)
  set(package ${CMAKE_BINARY_DIR}/package)
  # Where the page's file system holds the packaged assets; the program looks for them there.
  set(mount /assets)
  target_compile_definitions(ar_platform PRIVATE AR_PACKAGED_ASSETS="${mount}")
  add_custom_target(ar_web_package ALL
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${package}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${package}/fonts
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/assets/animals.json ${CMAKE_SOURCE_DIR}/assets/levels.json
            ${CMAKE_SOURCE_DIR}/assets/settings.json ${package}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/assets/fonts/DejaVuSans.ttf
            ${CMAKE_SOURCE_DIR}/assets/fonts/Comfortaa-Bold.ttf ${package}/fonts
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/web ${CMAKE_BINARY_DIR}
    COMMENT "Packaging the browser build's assets and page")
  add_dependencies(${target} ar_web_package)
  file(GLOB page_scripts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/browser/*.js)
  set(pre_js)
  foreach(script IN LISTS page_scripts)
    # One option each: CMake would fold repeated words of separate options into one.
    list(APPEND pre_js "SHELL:--pre-js ${script}")
  endforeach()
  target_link_options(${target} PRIVATE
    "SHELL:--preload-file ${package}@${mount}"
    ${pre_js}
    -lidbfs.js -sFORCE_FILESYSTEM=1 -sFETCH=1 -sFETCH_SUPPORT_INDEXEDDB=0 -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=32MB
    # SDL's audio needs two JavaScript functions that Emscripten 3.1.6 does not pull in itself; their
    # names start with a dollar, which the build's shell would read, so they come from a file.
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/cmake/browser-library-functions.json
    -sEXPORTED_RUNTIME_METHODS=callMain)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${page_scripts})
endfunction()
