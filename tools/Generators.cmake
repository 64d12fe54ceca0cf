# Build-time generators. Included by cmake/Resources.cmake before the embedded data are
# declared; whatever is appended to VX9_GENERATED_RESOURCES is embedded in the program.

# ---------------------------------------------------------------------------
# The factory library: the host program vx9_factorygen turns the readable catalogue in
# tools/factory/ into the eight factory banks (the setup bank in two blocks).
set(VX9_FACTORY_DIR ${CMAKE_BINARY_DIR}/factory)
file(GLOB VX9_FACTORYGEN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/factorygen/*.cpp)
set(VX9_FACTORY_CATALOGUE_DIR ${CMAKE_SOURCE_DIR}/tools/factory)
file(GLOB VX9_FACTORY_CATALOGUE CONFIGURE_DEPENDS ${VX9_FACTORY_CATALOGUE_DIR}/*.txt)

add_executable(vx9_factorygen ${VX9_FACTORYGEN_SOURCES})
target_include_directories(vx9_factorygen PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tools)
target_compile_options(vx9_factorygen PRIVATE -Wall -Wextra)

set(VX9_FACTORY_FILES
    FactoryPrograms.bank FactorySetupsA.bank FactorySetupsB.bank FactoryFxChains.bank
    FactoryKeyMaps.bank FactoryIntonations.bank FactoryShiftPatterns.bank
    FactoryVelocityPatterns.bank FactoryArpeggios.bank)
list(TRANSFORM VX9_FACTORY_FILES PREPEND ${VX9_FACTORY_DIR}/)

# The embedding step checks at configure time that its inputs exist: stand empty files in
# until the generator has run once.
file(MAKE_DIRECTORY ${VX9_FACTORY_DIR})
foreach(bank ${VX9_FACTORY_FILES})
    if(NOT EXISTS ${bank})
        file(TOUCH ${bank})
    endif()
endforeach()

add_custom_command(
    OUTPUT ${VX9_FACTORY_FILES}
    COMMAND vx9_factorygen ${VX9_FACTORY_CATALOGUE_DIR} ${VX9_FACTORY_DIR}
    DEPENDS vx9_factorygen ${VX9_FACTORY_CATALOGUE}
    COMMENT "Writing the factory library"
    VERBATIM)
add_custom_target(vx9_factory_banks DEPENDS ${VX9_FACTORY_FILES})
list(APPEND VX9_GENERATED_RESOURCES ${VX9_FACTORY_FILES})

# The embedding step depends only on its list of files, not on their content: once the
# embedded-data target exists (at the end of this directory), make it wait for the banks
# and re-run when they change.
function(vx9_embed_factory_banks)
    add_dependencies(vx9resources vx9_factory_banks)
    add_custom_command(
        OUTPUT ${CMAKE_BINARY_DIR}/juce_binarydata_vx9resources/JuceLibraryCode/BinaryData1.cpp
        APPEND DEPENDS ${VX9_FACTORY_FILES})
endfunction()
cmake_language(DEFER CALL vx9_embed_factory_banks)

# ---------------------------------------------------------------------------
# The skin: vx9_skingen draws every image of the controls and pages into build/skin/.
# It links the framework only (the kit embeds its output). Each source file of
# tools/skingen/ registers its own images with VX9_SKIN_IMAGE ("Name.png", ...); the file
# names are read from those lines here, so a new image needs no edit of this file.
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
endforeach()
list(REMOVE_DUPLICATES VX9_SKIN_FILES)

file(MAKE_DIRECTORY ${VX9_SKIN_DIR})
foreach(image ${VX9_SKIN_FILES})
    if(NOT EXISTS ${image})
        file(TOUCH ${image})
    endif()
endforeach()

add_custom_command(
    OUTPUT ${VX9_SKIN_FILES}
    COMMAND vx9_skingen ${VX9_SKIN_DIR}
    DEPENDS vx9_skingen
    COMMENT "Drawing the skin images"
    VERBATIM)
add_custom_target(vx9_skin_images DEPENDS ${VX9_SKIN_FILES})
list(APPEND VX9_GENERATED_RESOURCES ${VX9_SKIN_FILES})

# As for the banks: the embedding waits for the images and re-runs when they change.
function(vx9_embed_skin_images)
    add_dependencies(vx9resources vx9_skin_images)
    add_custom_command(
        OUTPUT ${CMAKE_BINARY_DIR}/juce_binarydata_vx9resources/JuceLibraryCode/BinaryData1.cpp
        APPEND DEPENDS ${VX9_SKIN_FILES})
    if(TARGET vx9_tests)
        target_compile_definitions(vx9_tests PRIVATE VX9_SKINGEN="$<TARGET_FILE:vx9_skingen>" VX9_SKIN_DIR="${VX9_SKIN_DIR}")
        add_dependencies(vx9_tests vx9_skingen)
    endif()
endfunction()
cmake_language(DEFER CALL vx9_embed_skin_images)
