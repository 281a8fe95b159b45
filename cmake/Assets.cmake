# The game reads one folder, assets/ beside its binary. Data that needs no building is linked into it; the tools that
# pack the art and render the sounds write there too, and add their targets to `assets`.
set(CLOVER_ASSET_SOURCES ${PROJECT_SOURCE_DIR}/assets)
set(CLOVER_ASSETS ${PROJECT_BINARY_DIR}/assets)
set(CLOVER_DATA_FOLDERS tables maps levels rigs locales)
set(CLOVER_BUILT_FOLDERS atlas Sounds tracks)

file(MAKE_DIRECTORY ${CLOVER_ASSETS})
foreach(folder IN LISTS CLOVER_DATA_FOLDERS)
    file(CREATE_LINK ${CLOVER_ASSET_SOURCES}/${folder} ${CLOVER_ASSETS}/${folder} SYMBOLIC)
endforeach()

if(CLOVER_ASSET_PRESET)
    set(CLOVER_BUILT_ASSETS ${PROJECT_SOURCE_DIR}/build/${CLOVER_ASSET_PRESET}/assets)
    foreach(folder IN LISTS CLOVER_BUILT_FOLDERS)
        file(REMOVE_RECURSE ${CLOVER_ASSETS}/${folder})
        file(CREATE_LINK ${CLOVER_BUILT_ASSETS}/${folder} ${CLOVER_ASSETS}/${folder} SYMBOLIC)
    endforeach()
    add_custom_target(assets ALL
        COMMAND ${CMAKE_COMMAND} --preset ${CLOVER_ASSET_PRESET} --log-level=WARNING >/dev/null
        COMMAND ${CMAKE_COMMAND} --build --preset ${CLOVER_ASSET_PRESET} --target assets
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Updating the assets of the ${CLOVER_ASSET_PRESET} preset")
else()
    set(CLOVER_BUILT_ASSETS ${CLOVER_ASSETS})
    add_custom_target(assets ALL)
endif()
