# Bakes assets/ into ${CMAKE_BINARY_DIR}/assets: sprites listed in assets/art/sprites.txt, one
# sound per script in assets/sound, and the fonts. Each output has its own command, so a build
# redoes only what changed (ninja also reruns a command whose options changed).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(SOX sox REQUIRED)
find_program(FLUIDSYNTH fluidsynth REQUIRED)
# The General MIDI bank that plays the music and the tuned sounds.
find_file(QUORVEX_SOUNDFONT FluidR3_GM.sf2 PATHS /usr/share/sounds/sf2 NO_DEFAULT_PATH REQUIRED)

set(QUORVEX_ART ${PROJECT_SOURCE_DIR}/assets/art)
set(QUORVEX_SOUND ${PROJECT_SOURCE_DIR}/assets/sound)
set(QUORVEX_BAKED ${CMAKE_BINARY_DIR}/assets)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QUORVEX_ART}/sprites.txt)

set(baked_files)
set(sprite_metas)
file(STRINGS ${QUORVEX_ART}/sprites.txt sprite_lines)
foreach(line IN LISTS sprite_lines)
    string(STRIP "${line}" line)
    if(line STREQUAL "" OR line MATCHES "^#")
        continue()
    endif()
    string(REGEX REPLACE "[ \t]+" ";" fields "${line}")
    list(POP_FRONT fields name)
    set(source ${name})
    set(options)
    foreach(field IN LISTS fields)
        if(field MATCHES "^src=(.+)$")
            set(source ${CMAKE_MATCH_1})
        elseif(field MATCHES "^set=([A-Za-z0-9_]+):(.+)$")
            list(APPEND options --set "${CMAKE_MATCH_1}=${CMAKE_MATCH_2}")
        elseif(field MATCHES "^(scale|draw|border|pivot|group)=(.+)$")
            list(APPEND options --${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
        else()
            message(FATAL_ERROR "sprites.txt: ${name}: unknown option ${field}")
        endif()
    endforeach()
    set(svg ${QUORVEX_ART}/${source}.svg)
    if(NOT EXISTS ${svg})
        message(FATAL_ERROR "sprites.txt: ${name}: no ${source}.svg")
    endif()
    set(png ${QUORVEX_BAKED}/sprites/${name}.png)
    set(meta ${QUORVEX_BAKED}/meta/${name}.json)
    add_custom_command(OUTPUT ${png} ${meta}
        COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/bake-sprite
            --src ${svg} --png ${png} --meta ${meta} --name ${name} ${options}
        DEPENDS ${svg} ${PROJECT_SOURCE_DIR}/tools/bake-sprite
        COMMENT "Baking sprite ${name}" VERBATIM)
    list(APPEND baked_files ${png})
    list(APPEND sprite_metas ${meta})
endforeach()

# The index is rebuilt from the per-sprite entries whenever one of them changes.
string(REPLACE ";" "\n" meta_listing "${sprite_metas}")
file(CONFIGURE OUTPUT ${QUORVEX_BAKED}/meta/all.txt CONTENT "${meta_listing}\n")
add_custom_command(OUTPUT ${QUORVEX_BAKED}/sprites/index.json
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/sprite-index
        ${QUORVEX_BAKED}/sprites/index.json ${QUORVEX_BAKED}/meta/all.txt
    DEPENDS ${sprite_metas} ${QUORVEX_BAKED}/meta/all.txt ${PROJECT_SOURCE_DIR}/tools/sprite-index
    COMMENT "Writing the sprite index" VERBATIM)
list(APPEND baked_files ${QUORVEX_BAKED}/sprites/index.json)

# A sound is its script's output; every script uses the functions in lib.sh and its two helpers.
file(GLOB sound_scripts CONFIGURE_DEPENDS ${QUORVEX_SOUND}/*.sh)
list(FILTER sound_scripts EXCLUDE REGEX "/lib\\.sh$")
foreach(script IN LISTS sound_scripts)
    get_filename_component(key ${script} NAME_WE)
    set(ogg ${QUORVEX_BAKED}/sounds/${key}.ogg)
    add_custom_command(OUTPUT ${ogg}
        COMMAND ${CMAKE_COMMAND} -E env SOX=${SOX} FLUIDSYNTH=${FLUIDSYNTH} SOUNDFONT=${QUORVEX_SOUNDFONT}
            bash ${script} ${ogg} ${QUORVEX_BAKED}/work/${key}
        DEPENDS ${script} ${QUORVEX_SOUND}/lib.sh ${QUORVEX_SOUND}/voice.py ${QUORVEX_SOUND}/loudness.py
            ${QUORVEX_SOUNDFONT}
        COMMENT "Making sound ${key}" VERBATIM)
    list(APPEND baked_files ${ogg})
endforeach()

set(QUORVEX_FONTS
    /usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf
    /usr/share/fonts/opentype/league-spartan/LeagueSpartan-ExtraBold.otf
    /usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf
    /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
foreach(font IN LISTS QUORVEX_FONTS)
    get_filename_component(file ${font} NAME)
    add_custom_command(OUTPUT ${QUORVEX_BAKED}/fonts/${file}
        COMMAND ${CMAKE_COMMAND} -E copy ${font} ${QUORVEX_BAKED}/fonts/${file}
        DEPENDS ${font} VERBATIM)
    list(APPEND baked_files ${QUORVEX_BAKED}/fonts/${file})
endforeach()

add_custom_target(assets ALL DEPENDS ${baked_files})
