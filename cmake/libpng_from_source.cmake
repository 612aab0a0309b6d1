# libpng for the cross build, compiled from Debian's source package
# (libpng1.6, with Debian's patches), which scripts/setup unpacks into
# build/libpng-source: Debian packages no libpng for mingw-w64. The library is
# static and carries the configuration libpng ships ready-made; it stands
# behind the same PNG::PNG target that find_package(PNG) gives natively.
set(ORLANVEX_LIBPNG_SOURCE ${PROJECT_SOURCE_DIR}/build/libpng-source
  CACHE PATH "libpng's source, unpacked by scripts/setup")
if(NOT EXISTS ${ORLANVEX_LIBPNG_SOURCE}/png.h)
  message(FATAL_ERROR "libpng's source is not in ${ORLANVEX_LIBPNG_SOURCE}: "
    "run scripts/setup test, which fetches it from Debian")
endif()
set(libpng_config ${CMAKE_BINARY_DIR}/libpng-config)
configure_file(${ORLANVEX_LIBPNG_SOURCE}/scripts/pnglibconf.h.prebuilt
  ${libpng_config}/pnglibconf.h COPYONLY)
set(libpng_files png pngerror pngget pngmem pngpread pngread pngrio pngrtran pngrutil pngset
  pngtrans pngwio pngwrite pngwtran pngwutil)
list(TRANSFORM libpng_files PREPEND ${ORLANVEX_LIBPNG_SOURCE}/)
list(TRANSFORM libpng_files APPEND .c)
add_library(orlanvex_libpng STATIC ${libpng_files})
# Its headers are seen as system headers: its own warnings are not ours.
target_include_directories(orlanvex_libpng SYSTEM PUBLIC ${ORLANVEX_LIBPNG_SOURCE} ${libpng_config})
target_link_libraries(orlanvex_libpng PUBLIC ZLIB::ZLIB)
add_library(PNG::PNG ALIAS orlanvex_libpng)
