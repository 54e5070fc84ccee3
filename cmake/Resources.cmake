# The target `resources`: everything that the game loads, made from art/ and res/. See docs/art.md.

find_program(PROTOC protoc REQUIRED)
find_file(TITLE_FONT Mplus1-ExtraBold.otf PATHS /usr/share/fonts/opentype/mplus REQUIRED)
find_file(TEXT_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)

set(art ${CMAKE_SOURCE_DIR}/art)
set(res ${CMAKE_SOURCE_DIR}/res)
set(resource_files)

function(glyphora_copy_resource source name)
    set(file ${GLYPHORA_RES_DIR}/${name})
    if(file IN_LIST resource_files)
        message(FATAL_ERROR "${source} is the second resource named ${name}")
    endif()
    add_custom_command(OUTPUT ${file} DEPENDS ${source} COMMENT "Copying ${name}" VERBATIM
                       COMMAND ${CMAKE_COMMAND} -E copy ${source} ${file})
    set(resource_files ${resource_files} ${file} PARENT_SCOPE)
endfunction()

# Packs the set in FOLDER into the property list NAME and its picture. PREFIX goes before each frame's name.
function(glyphora_pack_sheet folder name prefix)
    set(sources)
    foreach(source IN LISTS art_sources)
        cmake_path(IS_PREFIX folder ${source} inside)
        if(inside)
            list(APPEND sources ${source})
        endif()
    endforeach()
    list(APPEND sources ${shared_sources})
    # The list is an input too, so that deleting a source redoes the sheet.
    set(listing ${CMAKE_BINARY_DIR}/art/${name}.sources)
    file(CONFIGURE OUTPUT ${listing} CONTENT "${sources}")

    set(plist ${GLYPHORA_RES_DIR}/${name})
    cmake_path(REPLACE_EXTENSION plist .png OUTPUT_VARIABLE picture)
    # The font libraries keep their caches until the process ends, which a sanitized build would report.
    add_custom_command(OUTPUT ${plist} ${picture} DEPENDS sheet_packer ${sources} ${listing}
                       COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
                               $<TARGET_FILE:sheet_packer> pack ${folder} ${plist} ${prefix}
                       COMMENT "Drawing ${name}" VERBATIM)
    set(resource_files ${resource_files} ${plist} ${picture} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE art_sources CONFIGURE_DEPENDS ${art}/*.svg)
file(GLOB_RECURSE shared_sources ${art}/shared/*.svg)
file(GLOB_RECURSE sets RELATIVE ${art} ${art}/*.svg)
list(FILTER sets EXCLUDE REGEX "^shared/")
list(TRANSFORM sets REPLACE "^((skeleton/)?[^/]+)/.*$" "\\1")
list(REMOVE_DUPLICATES sets)
foreach(set IN LISTS sets)
    if(set MATCHES "^skeleton/")
        glyphora_pack_sheet(${art}/${set} ${set}.atlas "")
    else()
        glyphora_pack_sheet(${art}/${set} pic/${set}1.plist ${set}1/)
    endif()
endforeach()

glyphora_copy_resource(${TITLE_FONT} font/btansz.ttf)
glyphora_copy_resource(${TEXT_FONT} font/smwz.ttf)

file(GLOB_RECURSE copies CONFIGURE_DEPENDS RELATIVE ${res}
     ${res}/layout/* ${res}/data/* ${res}/skeleton/* ${res}/particle/* ${res}/sound/*)
foreach(copy IN LISTS copies)
    # Layouts are sorted by feature in the sources, and found by their bare name in the game.
    string(REGEX REPLACE "^layout/.*/" "layout/" name ${copy})
    glyphora_copy_resource(${res}/${copy} ${name})
endforeach()

file(GLOB schemas CONFIGURE_DEPENDS ${res}/pb/*.proto)
foreach(schema IN LISTS schemas)
    cmake_path(GET schema STEM name)
    set(file ${GLYPHORA_RES_DIR}/pb/${name}.pb)
    add_custom_command(OUTPUT ${file} DEPENDS ${schemas} COMMENT "Compiling pb/${name}.pb" VERBATIM
                       COMMAND ${PROTOC} --proto_path=${res}/pb --include_imports --descriptor_set_out=${file} ${schema})
    list(APPEND schema_files ${file})
endforeach()
list(APPEND resource_files ${schema_files})
add_custom_target(schemas DEPENDS ${schema_files})

find_path(WORDNET data.noun PATHS /usr/share/wordnet REQUIRED)
file(GLOB crosswords CONFIGURE_DEPENDS ${res}/data/Table*CrossSection*EN.json)
set(dictionary ${GLYPHORA_RES_DIR}/data/DictionaryEN.tsv)
set(small_words ${PROJECT_SOURCE_DIR}/tools/dictionary_maker/small-words.txt)
add_custom_command(OUTPUT ${dictionary} DEPENDS dictionary_maker ${small_words} ${crosswords}
                   COMMENT "Making the dictionary" VERBATIM
                   COMMAND dictionary_maker ${WORDNET} ${small_words} ${dictionary} ${crosswords})
list(APPEND resource_files ${dictionary})

# Removing a source configures the build again, which is the moment to drop what was made from it.
file(GLOB_RECURSE stale ${GLYPHORA_RES_DIR}/*)
list(REMOVE_ITEM stale ${resource_files})
if(stale)
    file(REMOVE ${stale})
endif()

add_custom_target(resources ALL DEPENDS ${resource_files})
add_dependencies(resources schemas)
add_dependencies(programs resources)

# What a theme server offers: build/packages/theme<ID>.zip holds every sheet of that theme.
set(theme_ids ${sets})
list(FILTER theme_ids INCLUDE REGEX "^Theme[0-9]+Res$")
list(TRANSFORM theme_ids REPLACE "[^0-9]" "")
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
foreach(id IN LISTS theme_ids)
    set(sheets ${resource_files})
    list(FILTER sheets INCLUDE REGEX "/pic/Theme${id}(Res|_)[^/]*$")
    set(package ${CMAKE_BINARY_DIR}/packages/theme${id}.zip)
    add_custom_command(OUTPUT ${package} DEPENDS ${sheets} WORKING_DIRECTORY ${GLYPHORA_RES_DIR}/pic VERBATIM
                       COMMAND ${CMAKE_COMMAND} -E tar cf ${package} --format=zip ${sheets} COMMENT "Zipping theme ${id}")
    list(APPEND packages ${package})
endforeach()
add_custom_target(theme_packages DEPENDS ${packages})
