# Run by CPack between staging this build's install and packing it (see
# packaging.cmake): adds the files a Debian package carries beside the
# installed ones, and compresses what Debian keeps compressed. gzip -n leaves
# the name and time out of the header, so the same input packs the same.
# (file(COPY), not file(INSTALL): CPack sets DESTDIR, which INSTALL would add.)
set(staged ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(doc ${staged}/share/doc/${CPACK_DEBIAN_PACKAGE_NAME})

function(gzip_in_place file)
  execute_process(COMMAND gzip -9nf ${file} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "package_staging.cmake: gzip ${file} failed")
  endif()
endfunction()

if(NOT IS_DIRECTORY ${staged}/bin)
  message(FATAL_ERROR "package_staging.cmake: nothing staged under ${staged}")
endif()

file(COPY ${CPACK_ORLANVEX_PACKAGE_DATA}/copyright DESTINATION ${doc}
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(COPY ${CPACK_ORLANVEX_PACKAGE_DATA}/changelog DESTINATION ${doc}
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
gzip_in_place(${doc}/changelog)

file(GLOB man_pages ${staged}/share/man/man*/*.[1-9])
foreach(page IN LISTS man_pages)
  gzip_in_place(${page})
endforeach()

# As dh_strip does: no symbols, no compiler notes.
file(GLOB programs ${staged}/bin/*)
foreach(program IN LISTS programs)
  execute_process(
    COMMAND ${CPACK_ORLANVEX_STRIP} --remove-section=.comment --remove-section=.note
      --strip-unneeded ${program}
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "package_staging.cmake: strip ${program} failed")
  endif()
endforeach()

file(COPY ${CPACK_ORLANVEX_PACKAGE_DATA}/lintian-overrides/orlanvex
  DESTINATION ${staged}/share/lintian/overrides
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
