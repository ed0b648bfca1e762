# Scintilla 5: its core and its own Qt widget (ScintillaEditBase), built from source as one
# static library, scintilla_qt. No Lexilla, no SciTE: our highlighters style the text.
#
# The source tree comes from SCINTILLA_SOURCE_DIR (cache variable or environment) or, by
# default, from scripts/scintilla-source.sh, which fetches Debian's `scite` source package
# once into a cache folder outside the source tree.
set(SCINTILLA_SOURCE_DIR "$ENV{SCINTILLA_SOURCE_DIR}" CACHE PATH
    "Scintilla 5 source tree (holds include/, src/ and qt/ScintillaEditBase/)")
# The script checks a named tree too: a wrong one is an error, not a reason to fetch another.
execute_process(COMMAND ${CMAKE_COMMAND} -E env SCINTILLA_SOURCE_DIR=${SCINTILLA_SOURCE_DIR}
                        bash ${PROJECT_SOURCE_DIR}/scripts/scintilla-source.sh
                OUTPUT_VARIABLE _scintilla_dir OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE _scintilla_result)
if(NOT _scintilla_result EQUAL 0 OR NOT _scintilla_dir)
  message(FATAL_ERROR "No Scintilla source tree (see the messages above). Set SCINTILLA_SOURCE_DIR "
                      "to a Scintilla 5.3 tree, or run scripts/setup.sh once with network access.")
endif()
set(SCINTILLA_SOURCE_DIR "${_scintilla_dir}" CACHE PATH
    "Scintilla 5 source tree (holds include/, src/ and qt/ScintillaEditBase/)" FORCE)
message(STATUS "Scintilla source: ${SCINTILLA_SOURCE_DIR}")

find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets Core5Compat)

set(_sci ${SCINTILLA_SOURCE_DIR})
file(GLOB _scintilla_core CONFIGURE_DEPENDS ${_sci}/src/*.cxx)
# Two growth steps of Scintilla's layout of a line are too small for lines of megabytes, and
# this build makes them larger: a wrapped line grows its table of sub-line starts by 20
# entries at a time (wrapping one line of 50 MB copied that table half a million times), and
# the layout of the caret's line is made anew, a fresh 10 bytes a character, whenever that
# line grows by a character. The copy lives in the build tree (the source tree is a shared
# cache); a Scintilla that grows them otherwise is built as it is.
file(READ ${_sci}/src/PositionCache.cxx _position_cache)
string(REPLACE "const int newMaxLines = lines + 20;" "const int newMaxLines = lines + lines / 2 + 20;"
       _position_cache_grown "${_position_cache}")
string(REPLACE "cache[pos] = std::make_shared<LineLayout>(lineNumber, maxChars);"
       "cache[pos] = std::make_shared<LineLayout>(lineNumber, maxChars + std::min(maxChars / 16, INT_MAX - maxChars));"
       _position_cache_grown "${_position_cache_grown}")
if(NOT _position_cache_grown STREQUAL _position_cache)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/scintilla/PositionCache.cxx CONTENT "${_position_cache_grown}" @ONLY)
  list(REMOVE_ITEM _scintilla_core ${_sci}/src/PositionCache.cxx)
  list(APPEND _scintilla_core ${CMAKE_BINARY_DIR}/scintilla/PositionCache.cxx)
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_sci}/src/PositionCache.cxx)
set(_scintilla_qt ${_sci}/qt/ScintillaEditBase)
add_library(scintilla_qt STATIC
  ${_scintilla_core}
  ${_scintilla_qt}/PlatQt.cpp
  ${_scintilla_qt}/ScintillaQt.cpp
  ${_scintilla_qt}/ScintillaEditBase.cpp
  # listed so that AUTOMOC finds their Q_OBJECTs
  ${_scintilla_qt}/ScintillaQt.h
  ${_scintilla_qt}/ScintillaEditBase.h)
set_target_properties(scintilla_qt PROPERTIES AUTOMOC ON POSITION_INDEPENDENT_CODE ON)
target_compile_definitions(scintilla_qt PUBLIC SCINTILLA_QT=1 PRIVATE $<$<NOT:$<CONFIG:Debug>>:NDEBUG=1>)
# SYSTEM: their headers raise no warnings in our code; the library itself is not ours to fix.
target_include_directories(scintilla_qt SYSTEM PUBLIC ${_sci}/include ${_sci}/src ${_scintilla_qt})
target_compile_options(scintilla_qt PRIVATE -w)
target_link_libraries(scintilla_qt PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets PRIVATE Qt6::Core5Compat)
