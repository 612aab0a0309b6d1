# ISA-L's deflate (igzip) for the cross build, compiled from Debian's source
# package (libisal, with Debian's patches), which scripts/setup unpacks into
# build/isal-source: Debian packages no ISA-L for mingw-w64. Only igzip and
# the checksums it calls are built, static, its assembly by nasm for win64 as
# ISA-L's own mingw build does, behind the same isal::isal target as the
# native build's; its header is seen as <isa-l/igzip_lib.h> there too.
set(ORLANVEX_ISAL_SOURCE ${PROJECT_SOURCE_DIR}/build/isal-source
  CACHE PATH "ISA-L's source, unpacked by scripts/setup")
if(NOT EXISTS ${ORLANVEX_ISAL_SOURCE}/include/igzip_lib.h)
  message(FATAL_ERROR "ISA-L's source is not in ${ORLANVEX_ISAL_SOURCE}: "
    "run scripts/setup test, which fetches it from Debian")
endif()
enable_language(ASM_NASM)
# igzip's C files (igzip/Makefile.am's lsrc) and the checksums' plain C.
set(isal_c_files igzip/igzip igzip/hufftables_c igzip/igzip_base igzip/igzip_icf_base
  igzip/adler32_base igzip/flatten_ll igzip/encode_df igzip/igzip_icf_body igzip/huff_codes
  igzip/igzip_inflate crc/crc_base crc/crc64_base crc/crc_base_aliases)
list(TRANSFORM isal_c_files PREPEND ${ORLANVEX_ISAL_SOURCE}/)
list(TRANSFORM isal_c_files APPEND .c)
# Its x86-64 assembly (lsrc_x86_64), each routine picked at run time by the
# processor's features.
set(isal_asm_files igzip_body igzip_finish igzip_icf_body_h1_gr_bt igzip_icf_finish
  rfc1951_lookup adler32_sse adler32_avx2_4 igzip_multibinary igzip_update_histogram_01
  igzip_update_histogram_04 igzip_decode_block_stateless_01 igzip_decode_block_stateless_04
  igzip_inflate_multibinary encode_df_04 encode_df_06 proc_heap igzip_deflate_hash
  igzip_gen_icf_map_lh1_06 igzip_gen_icf_map_lh1_04 igzip_set_long_icf_fg_04
  igzip_set_long_icf_fg_06)
list(TRANSFORM isal_asm_files PREPEND ${ORLANVEX_ISAL_SOURCE}/igzip/)
list(TRANSFORM isal_asm_files APPEND .asm)
add_library(orlanvex_isal STATIC ${isal_c_files} ${isal_asm_files})
target_include_directories(orlanvex_isal PRIVATE ${ORLANVEX_ISAL_SOURCE}/include
  ${ORLANVEX_ISAL_SOURCE}/igzip)
# nasm finds an included file by the folder given, its trailing slash included.
set_source_files_properties(${isal_asm_files} PROPERTIES COMPILE_OPTIONS
  "-I${ORLANVEX_ISAL_SOURCE}/include/;-I${ORLANVEX_ISAL_SOURCE}/igzip/")
set(isal_headers ${CMAKE_BINARY_DIR}/isal-include)
file(COPY ${ORLANVEX_ISAL_SOURCE}/include/igzip_lib.h DESTINATION ${isal_headers}/isa-l)
# Its header is seen as a system header: its own warnings are not ours.
target_include_directories(orlanvex_isal SYSTEM INTERFACE ${isal_headers})
add_library(isal::isal ALIAS orlanvex_isal)
