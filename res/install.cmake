# What `cmake --install` puts where, and the Debian package `cpack -G DEB` makes of it.

# The AppStream id and the addresses the metadata points at; the screenshots are the
# pictures of docs/ as published under QUORLITH_SCREENSHOT_URL.
set(QUORLITH_APP_ID "org.quorlith.quorlith" CACHE STRING "AppStream component id")
set(QUORLITH_HOMEPAGE "https://quorlith.org" CACHE STRING "The project's web page")
set(QUORLITH_SCREENSHOT_URL "${QUORLITH_HOMEPAGE}/docs" CACHE STRING
    "Web folder holding the screenshots of docs/")
# Whoever publishes a build is its maintainer; the default is the project's own address.
set(QUORLITH_MAINTAINER "The Quorlith developers <developers@quorlith.org>" CACHE STRING
    "Maintainer of the Debian package and its changelog: Name <address>")
set(QUORLITH_METAINFO ${PROJECT_BINARY_DIR}/${QUORLITH_APP_ID}.metainfo.xml)
configure_file(res/quorlith.metainfo.xml.in ${QUORLITH_METAINFO} @ONLY)

# Debian keeps manual pages compressed; -n leaves the time out, so builds are alike.
find_program(QUORLITH_GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/quorlith.1.gz
  COMMAND ${QUORLITH_GZIP} -9 -n -c ${PROJECT_SOURCE_DIR}/docs/quorlith.1 > ${PROJECT_BINARY_DIR}/quorlith.1.gz
  DEPENDS docs/quorlith.1 VERBATIM)
add_custom_target(quorlith_man_page ALL DEPENDS ${PROJECT_BINARY_DIR}/quorlith.1.gz)

# The machine-readable copyright file carries every licence text, taken from the files
# the repository keeps them in, as a copyright file's indented paragraphs.
function(quorlith_license_paragraph variable file)
  file(READ ${file} text)
  string(REGEX REPLACE "\n+$" "" text "${text}")
  string(REGEX REPLACE "\n\n" "\n.\n" text "${text}")
  string(REGEX REPLACE "\n\n" "\n.\n" text "${text}")
  string(REGEX REPLACE "\n" "\n " text " ${text}")
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()
quorlith_license_paragraph(QUORLITH_LICENSE_MIT LICENSE)
quorlith_license_paragraph(QUORLITH_LICENSE_CC_BY data/licenses/CC-BY-4.0.txt)
quorlith_license_paragraph(QUORLITH_LICENSE_UNICODE data/licenses/Unicode-3.0.txt)
configure_file(res/debian/copyright.in ${PROJECT_BINARY_DIR}/copyright @ONLY)
configure_file(res/debian/changelog.in ${PROJECT_BINARY_DIR}/changelog @ONLY)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/changelog.gz
  COMMAND ${QUORLITH_GZIP} -9 -n -c ${PROJECT_BINARY_DIR}/changelog > ${PROJECT_BINARY_DIR}/changelog.gz
  DEPENDS ${PROJECT_BINARY_DIR}/changelog VERBATIM)
add_custom_target(quorlith_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/changelog.gz)

set(QUORLITH_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/quorlith)
install(TARGETS quorlith RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (cmake --install --strip, and the package) also drops the compiler's
# notes, as Debian's own packaging does.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/quorlith\" COMMAND_ERROR_IS_FATAL ANY)
  endif()")
install(FILES data/OrvanePhone.txt data/OrvaneCities.txt data/OrvaneZones.txt data/zone_ids.tsv
              data/currency_codes.tsv
        DESTINATION ${CMAKE_INSTALL_DATADIR}/quorlith/seed OPTIONAL)
install(FILES res/quorlith.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# bash-completion loads it by the program's name when quorlith is first completed.
install(FILES res/quorlith.bash-completion DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME quorlith)
foreach(size 16 32 48 64 128 256)
  install(FILES res/icons/hicolor/${size}x${size}/apps/quorlith.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${QUORLITH_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_BINARY_DIR}/quorlith.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The copyright file holds the program's licence and every data source's.
install(FILES README.md data/ATTRIBUTIONS.md ${PROJECT_BINARY_DIR}/copyright
        ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION ${QUORLITH_DOC_DIR})
install(FILES data/README.md DESTINATION ${QUORLITH_DOC_DIR}/data)
install(FILES res/debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME quorlith)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorlith)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quorlith developers")
set(CPACK_PACKAGE_CONTACT "${QUORLITH_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QUORLITH_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "offline travel companion: sun and moon times, clocks, distances, conversions")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Quorlith keeps a small database of cities, time zones and countries and
offers travel tools over it: dawn, sunrise, sunset and dusk, the moon's
phase, a world map with the day and night line and four clocks, a time
calculator, great-circle distances, currency and unit conversion, clothing
sizes and dialling codes. Nothing is sent or received over any network.")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE QUORLITH_DEB_ARCH
  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(QUORLITH_DEB_ARCH)
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${QUORLITH_DEB_ARCH})
endif()
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The libraries found by dpkg-shlibdeps (Qt, SQLite) and the system font; a Wayland
# session needs Qt's Wayland platform plugin.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
