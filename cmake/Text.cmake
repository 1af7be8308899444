# The language tables ship as they are written, in assets/text/ beside the program.
file(GLOB QUORVEX_TEXTS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/text/*.json)
foreach(text IN LISTS QUORVEX_TEXTS)
    get_filename_component(name ${text} NAME)
    configure_file(${text} ${CMAKE_BINARY_DIR}/assets/text/${name} COPYONLY)
endforeach()
