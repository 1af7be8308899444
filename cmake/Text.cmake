# The text resources (the difficulty table, the language tables) go beside the programs, in <build>/assets/text,
# where Resources::LoadText finds them.
file(GLOB QUORVEX_TEXT_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/text/*.json)
set(QUORVEX_TEXT_OUTPUTS "")
foreach(source IN LISTS QUORVEX_TEXT_SOURCES)
    get_filename_component(name ${source} NAME)
    set(output ${CMAKE_BINARY_DIR}/assets/text/${name})
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${output}
        DEPENDS ${source} VERBATIM)
    list(APPEND QUORVEX_TEXT_OUTPUTS ${output})
endforeach()
add_custom_target(text_assets ALL DEPENDS ${QUORVEX_TEXT_OUTPUTS})

# Programs and tests wait for `assets`; it may come from the art pipeline or stand here alone.
if(NOT TARGET assets)
    add_custom_target(assets ALL)
endif()
add_dependencies(assets text_assets)
