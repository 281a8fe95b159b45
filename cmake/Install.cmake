# What `cmake --install` and the Debian package hold. The game finds its assets at ../share/clover-acres from its own
# binary, so the installed tree works under any prefix.
install(TARGETS clover-acres DESTINATION bin)

list(TRANSFORM CLOVER_DATA_FOLDERS PREPEND ${CLOVER_ASSET_SOURCES}/ OUTPUT_VARIABLE data_folders)
list(TRANSFORM CLOVER_BUILT_FOLDERS PREPEND ${CLOVER_BUILT_ASSETS}/ OUTPUT_VARIABLE built_folders)
install(DIRECTORY ${data_folders} ${built_folders} DESTINATION share/clover-acres)

install(FILES ${CLOVER_ASSET_SOURCES}/clover-acres.desktop DESTINATION share/applications)
install(FILES ${CLOVER_ASSET_SOURCES}/art/title/app_icon.svg
        DESTINATION share/icons/hicolor/scalable/apps RENAME clover-acres.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "The Clover Acres developers <developers@clover-acres.example>")
set(CPACK_PACKAGE_DESCRIPTION "Grow crops, keep animals, run workshops and fill orders on an isometric farm
that keeps working while you are away. Played by mouse or touch.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts and OpenGL are looked up at run time, where the scan for libraries cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-mplus, fonts-wqy-microhei, hicolor-icon-theme")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1")
include(CPack)
