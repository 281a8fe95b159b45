# The game reads one folder, assets/ beside its binary. Data that needs no building is linked into it; the tools that
# pack the art and render the sounds write there too, and add their targets to `assets`.
set(CLOVER_ASSET_SOURCES ${PROJECT_SOURCE_DIR}/assets)
set(CLOVER_ASSETS ${PROJECT_BINARY_DIR}/assets)
set(CLOVER_DATA_FOLDERS tables maps levels rigs locales)

file(MAKE_DIRECTORY ${CLOVER_ASSETS})
foreach(folder IN LISTS CLOVER_DATA_FOLDERS)
    file(CREATE_LINK ${CLOVER_ASSET_SOURCES}/${folder} ${CLOVER_ASSETS}/${folder} SYMBOLIC)
endforeach()

add_custom_target(assets ALL)
