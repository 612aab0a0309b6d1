# libdeflate for the cross build, compiled from Debian's source package
# (libdeflate, with Debian's patches), which scripts/setup unpacks into
# build/libdeflate-source: Debian packages no libdeflate for mingw-w64. Only
# the compressor is built, static, behind the same libdeflate::libdeflate
# target as the native build's.
set(ORLANVEX_LIBDEFLATE_SOURCE ${PROJECT_SOURCE_DIR}/build/libdeflate-source
  CACHE PATH "libdeflate's source, unpacked by scripts/setup")
if(NOT EXISTS ${ORLANVEX_LIBDEFLATE_SOURCE}/libdeflate.h)
  message(FATAL_ERROR "libdeflate's source is not in ${ORLANVEX_LIBDEFLATE_SOURCE}: "
    "run scripts/setup test, which fetches it from Debian")
endif()
set(libdeflate_files adler32 deflate_compress utils zlib_compress x86/cpu_features)
list(TRANSFORM libdeflate_files PREPEND ${ORLANVEX_LIBDEFLATE_SOURCE}/lib/)
list(TRANSFORM libdeflate_files APPEND .c)
add_library(orlanvex_libdeflate STATIC ${libdeflate_files})
# Its headers are seen as system headers: its own warnings are not ours.
target_include_directories(orlanvex_libdeflate SYSTEM PUBLIC ${ORLANVEX_LIBDEFLATE_SOURCE})
add_library(libdeflate::libdeflate ALIAS orlanvex_libdeflate)
