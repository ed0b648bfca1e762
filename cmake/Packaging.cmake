# The Debian package: `cpack -G DEB` in the build tree makes norvane_<version>_amd64.deb from
# what `cmake --install` lays out below /usr, with stripped binaries and Depends worked out
# by dpkg-shlibdeps from the libraries the executable links.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME norvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Norvane maintainers <maintainers@users.noreply.c-seed-47226c97.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fast plain-text editor, one document a window")
set(CPACK_PACKAGE_DESCRIPTION
    "Norvane edits plain text files in any of six encodings and keeps them\n"
    "byte for byte, line breaks included. Large files open at once.\n"
    "\n"
    "It colours the syntax of over fifty languages, searches and replaces plain\n"
    "text or regular expressions, converts case, prints with a paged preview and\n"
    "notices when another program changes or deletes the open file.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

# The files Debian wants in /usr/share/doc/norvane: the copyright in its machine-readable
# form and the changelog, compressed without a name or time stamp in the gzip header.
set(doc ${CMAKE_BINARY_DIR}/debian)
configure_file(${PROJECT_SOURCE_DIR}/resources/debian/changelog ${doc}/changelog @ONLY)
add_custom_command(OUTPUT ${doc}/changelog.gz
  COMMAND sh -c "gzip -9n -c changelog > changelog.gz"
  WORKING_DIRECTORY ${doc} DEPENDS ${doc}/changelog VERBATIM)
add_custom_target(norvane_package_docs ALL DEPENDS ${doc}/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/resources/debian/copyright ${doc}/changelog.gz DESTINATION share/doc/norvane)
include(CPack)
