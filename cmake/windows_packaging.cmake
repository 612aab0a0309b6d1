# The Windows zip and installer, made by cpack in a Windows build folder
# (the windows-release preset's, optimised: see README): both hold
# orlanvex.exe, orlanvex-cli.exe, README.txt and the samples in one folder.
# ffmpeg.exe is in neither: its licence wants its source offered with it;
# README.txt says where to get it.
#
# The installer is NSIS's (Debian's nsis package runs makensis on Linux),
# 64-bit: CPack's template makes a 32-bit installer, which a 64-bit-only
# Wine, like the tests', cannot start, so makensis is run through
# makensis_amd64.sh, which sets the target first. It installs under
# Program Files, adds a Start menu entry for the window and an uninstaller,
# and "Open with Orlanvex" on folders and .ini files, which the uninstaller
# takes away again.
set(CPACK_GENERATOR "ZIP;NSIS")
set(CPACK_PACKAGE_NAME Orlanvex)
set(CPACK_PACKAGE_VENDOR "Orlanvex developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME orlanvex-${PROJECT_VERSION}-windows-x64)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turns FLIC unit animations into BMP sprite sets")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Orlanvex)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Orlanvex)
set(CPACK_STRIP_FILES TRUE)  # the debug preset's programs carry debug information
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
# The zip opens into a folder of its own; the installer puts the same files
# straight into its folder.
set(CPACK_ZIP_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_NSIS_INCLUDE_TOPLEVEL_DIRECTORY OFF)

set(CPACK_NSIS_EXECUTABLE ${CMAKE_CURRENT_LIST_DIR}/makensis_amd64.sh)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME Orlanvex)  # also the Start menu folder
set(CPACK_NSIS_DISPLAY_NAME "Orlanvex")
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/data/orlanvex.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/data/orlanvex.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME orlanvex.exe)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)  # the programs lie in the top folder, not in bin
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_IGNORE_LICENSE_PAGE ON)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_UNINSTALL_NAME Uninstall)
# The Start menu entry: the window, named as it names itself.
set(CPACK_PACKAGE_EXECUTABLES orlanvex Orlanvex)

# "Open with Orlanvex": the window opens a folder (a unit or a pack) or a
# unit's INI given on its command line. The keys are the machine's, as the
# installer is for all users.
set(open_with "Open with Orlanvex")
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "
  WriteRegStr HKLM 'Software\\\\Classes\\\\Directory\\\\shell\\\\Orlanvex' '' '${open_with}'
  WriteRegStr HKLM 'Software\\\\Classes\\\\Directory\\\\shell\\\\Orlanvex' 'Icon' '$INSTDIR\\\\orlanvex.exe'
  WriteRegStr HKLM 'Software\\\\Classes\\\\Directory\\\\shell\\\\Orlanvex\\\\command' '' '\\\"$INSTDIR\\\\orlanvex.exe\\\" \\\"%1\\\"'
  WriteRegStr HKLM 'Software\\\\Classes\\\\SystemFileAssociations\\\\.ini\\\\shell\\\\Orlanvex' '' '${open_with}'
  WriteRegStr HKLM 'Software\\\\Classes\\\\SystemFileAssociations\\\\.ini\\\\shell\\\\Orlanvex' 'Icon' '$INSTDIR\\\\orlanvex.exe'
  WriteRegStr HKLM 'Software\\\\Classes\\\\SystemFileAssociations\\\\.ini\\\\shell\\\\Orlanvex\\\\command' '' '\\\"$INSTDIR\\\\orlanvex.exe\\\" \\\"%1\\\"'
")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "
  DeleteRegKey HKLM 'Software\\\\Classes\\\\Directory\\\\shell\\\\Orlanvex'
  DeleteRegKey HKLM 'Software\\\\Classes\\\\SystemFileAssociations\\\\.ini\\\\shell\\\\Orlanvex'
")
include(CPack)

# The test builds both from the windows-release preset in a folder of its
# own, so the Windows leg checks what users get. Its Wine prefix is its own,
# so it runs beside the other tests, whose Wine servers it never waits for.
if(TARGET orlanvex_tests)
  add_test(NAME WindowsPackage
    COMMAND ${PROJECT_SOURCE_DIR}/tests/package/windows_package_test.sh
      ${PROJECT_BINARY_DIR}/package ${PROJECT_VERSION})
  set_tests_properties(WindowsPackage PROPERTIES TIMEOUT 1800 LABELS package)
endif()
