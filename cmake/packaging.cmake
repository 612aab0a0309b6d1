# The Debian package: CPack's DEB generator over this build's install rules.
# scripts/package builds it from the package preset (the release preset
# without tests or benchmarks); `cpack` in any native build does the same for
# that build. The package also carries what a Debian system expects beside
# the files `cmake --install` copies: the copyright file, a compressed
# changelog, compressed man pages, stripped programs and the lintian
# overrides (see package_staging.cmake).
if(CMAKE_CROSSCOMPILING OR NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
  return()
endif()

set(ORLANVEX_PACKAGE_MAINTAINER "Orlanvex developers <orlanvex@users.noreply.github.com>"
  CACHE STRING "The Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orlanvex)
set(CPACK_PACKAGE_VENDOR "Orlanvex developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${ORLANVEX_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turns FLIC unit animations into BMP sprite sets")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${PROJECT_SOURCE_DIR}/data/package/description.txt)

set(CPACK_DEBIAN_PACKAGE_NAME orlanvex)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # orlanvex_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ORLANVEX_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from what the programs link (dpkg-shlibdeps). ffmpeg is
# started as a program, and only for the files the built-in reader cannot
# read, so it is recommended rather than required: apt still installs it by
# default, and a system without it converts every file the reader knows.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS ffmpeg)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# CPack hands its scripts only CPACK_ variables. The staging script strips
# the programs as Debian's own packages are stripped.
set(CPACK_ORLANVEX_PACKAGE_DATA ${PROJECT_SOURCE_DIR}/data/package)
set(CPACK_ORLANVEX_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/package_staging.cmake)
include(CPack)

# The test builds the package from the package preset in a folder of its
# own, so the debug suite checks what users get; scripts/test builds that
# folder first, on every processor, so the test finds it built and runs
# beside the others. The sanitizer build skips it: the package holds no
# sanitized code, and the debug leg has run it.
if(TARGET orlanvex_tests)
  set(package_test_build ${PROJECT_BINARY_DIR}/package)
  add_test(NAME DebianPackage
    COMMAND ${PROJECT_SOURCE_DIR}/tests/package/deb_package_test.sh
      ${package_test_build} $<TARGET_FILE:orlanvex-cli> ${ORLANVEX_SAMPLES_DIR}
      $<BOOL:${ORLANVEX_SANITIZE}>)
  set_tests_properties(DebianPackage PROPERTIES
    TIMEOUT 1800 SKIP_RETURN_CODE 77 LABELS package)
endif()
