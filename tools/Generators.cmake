# Build-time generators. Included by cmake/Resources.cmake before the embedded data are
# declared; whatever is appended to VX9_GENERATED_RESOURCES is embedded in the program.

# vx9_generate_resources(<target> FOLDER <folder> FILES <file>... COMMAND <command>...
#                        DEPENDS <dependency>... COMMENT <text>): the files a generator
# writes into <folder>, made by <target>, embedded in the program. The embedding step
# checks at configure time that its inputs exist, so empty files stand in until the
# generator has run once; and it depends only on its list of files, not on their content,
# so once the embedded-data target exists (at the end of this directory) it is made to
# wait for the files and to run again when they change.
function(vx9_generate_resources target)
    cmake_parse_arguments(ARG "" "FOLDER;COMMENT" "FILES;COMMAND;DEPENDS" ${ARGN})
    file(MAKE_DIRECTORY ${ARG_FOLDER})
    foreach(file ${ARG_FILES})
        if(NOT EXISTS ${file})
            file(TOUCH ${file})
        endif()
    endforeach()
    add_custom_command(
        OUTPUT ${ARG_FILES}
        COMMAND ${ARG_COMMAND}
        DEPENDS ${ARG_DEPENDS}
        COMMENT "${ARG_COMMENT}"
        VERBATIM)
    add_custom_target(${target} DEPENDS ${ARG_FILES})
    set(VX9_GENERATED_RESOURCES ${VX9_GENERATED_RESOURCES} ${ARG_FILES} PARENT_SCOPE)
    # A deferred call reads its arguments when it runs: pass them written out.
    cmake_language(EVAL CODE "cmake_language(DEFER CALL vx9_embed_generated_resources ${target} ${ARG_FILES})")
endfunction()

function(vx9_embed_generated_resources target)
    add_dependencies(vx9resources ${target})
    add_custom_command(
        OUTPUT ${CMAKE_BINARY_DIR}/juce_binarydata_vx9resources/JuceLibraryCode/BinaryData1.cpp
        APPEND DEPENDS ${ARGN})
endfunction()

# ---------------------------------------------------------------------------
# The factory library: the host program vx9_factorygen turns the readable catalogue in
# tools/factory/ into the eight factory banks (the setup bank's two blocks in one piece,
# with the place of the cut between them).
set(VX9_FACTORY_DIR ${CMAKE_BINARY_DIR}/factory)
file(GLOB VX9_FACTORYGEN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/factorygen/*.cpp)
set(VX9_FACTORY_CATALOGUE_DIR ${CMAKE_SOURCE_DIR}/tools/factory)
file(GLOB VX9_FACTORY_CATALOGUE CONFIGURE_DEPENDS ${VX9_FACTORY_CATALOGUE_DIR}/*.txt)

add_executable(vx9_factorygen ${VX9_FACTORYGEN_SOURCES})
target_include_directories(vx9_factorygen PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tools)
target_compile_options(vx9_factorygen PRIVATE -Wall -Wextra)
vx9_unity_batches(vx9_factorygen)

set(VX9_FACTORY_FILES
    FactoryPrograms.bank FactorySetups.bank FactorySetupsCut.txt FactoryFxChains.bank
    FactoryKeyMaps.bank FactoryIntonations.bank FactoryShiftPatterns.bank
    FactoryVelocityPatterns.bank FactoryArpeggios.bank)
list(TRANSFORM VX9_FACTORY_FILES PREPEND ${VX9_FACTORY_DIR}/)

vx9_generate_resources(vx9_factory_banks
    FOLDER ${VX9_FACTORY_DIR}
    FILES ${VX9_FACTORY_FILES}
    COMMAND vx9_factorygen ${VX9_FACTORY_CATALOGUE_DIR} ${VX9_FACTORY_DIR}
    DEPENDS vx9_factorygen ${VX9_FACTORY_CATALOGUE}
    COMMENT "Writing the factory library")

# ---------------------------------------------------------------------------
# The skin: vx9_skingen draws every image of the controls and pages into build/skin/.
# It links the framework only (the kit embeds its output). Each source file of
# tools/skingen/ registers its own images with VX9_SKIN_IMAGE ("Name.png", ...) and the sheets
# it cuts with VX9_SKIN_CUT; the file names are read from those lines here, so a new image
# needs no edit of this file.
set(VX9_SKIN_DIR ${CMAKE_BINARY_DIR}/skin)
file(GLOB VX9_SKINGEN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/skingen/*.cpp)

add_executable(vx9_skingen ${VX9_SKINGEN_SOURCES})
target_include_directories(vx9_skingen PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tools)
target_link_libraries(vx9_skingen PRIVATE juce_modules)
target_compile_options(vx9_skingen PRIVATE -Wall -Wextra -Wno-unused-parameter)

set(VX9_SKIN_FILES "")
foreach(source ${VX9_SKINGEN_SOURCES})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    file(STRINGS ${source} registrations REGEX "VX9_SKIN_IMAGE *\\( *\"[A-Za-z0-9_]+\\.png\"")
    foreach(line ${registrations})
        string(REGEX REPLACE ".*VX9_SKIN_IMAGE *\\( *\"([A-Za-z0-9_]+\\.png)\".*" "\\1" name "${line}")
        list(APPEND VX9_SKIN_FILES ${VX9_SKIN_DIR}/${name})
    endforeach()
    # A sheet cut into cells (VX9_SKIN_CUT ("Sheet.png", "Prefix", columns, rows, ...)) also
    # writes Prefix_<column>_<row>.png for every cell.
    set(cut_pattern "VX9_SKIN_CUT *\\( *\"[A-Za-z0-9_]+\\.png\" *, *\"([A-Za-z0-9_]+)\" *, *([0-9]+) *, *([0-9]+)")
    file(STRINGS ${source} cuts REGEX "${cut_pattern}")
    foreach(line ${cuts})
        string(REGEX MATCH "${cut_pattern}" cut "${line}")
        set(prefix ${CMAKE_MATCH_1})
        math(EXPR last_column "${CMAKE_MATCH_2} - 1")
        math(EXPR last_row "${CMAKE_MATCH_3} - 1")
        foreach(column RANGE ${last_column})
            foreach(row RANGE ${last_row})
                list(APPEND VX9_SKIN_FILES ${VX9_SKIN_DIR}/${prefix}_${column}_${row}.png)
            endforeach()
        endforeach()
    endforeach()
endforeach()
list(REMOVE_DUPLICATES VX9_SKIN_FILES)

vx9_generate_resources(vx9_skin_images
    FOLDER ${VX9_SKIN_DIR}
    FILES ${VX9_SKIN_FILES}
    COMMAND vx9_skingen ${VX9_SKIN_DIR}
    DEPENDS vx9_skingen
    COMMENT "Drawing the skin images")
