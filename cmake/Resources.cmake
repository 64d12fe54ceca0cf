# Embedded read-only data. Files under src/resources/ are embedded as they are;
# generated data (the factory banks) is added by the generator's rules below.
file(GLOB VX9_RESOURCE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/resources/*.png
                                                ${CMAKE_SOURCE_DIR}/src/resources/*.dat)
set(VX9_GENERATED_RESOURCES "")
include(${CMAKE_SOURCE_DIR}/tools/Generators.cmake OPTIONAL)
juce_add_binary_data(vx9resources
    HEADER_NAME VX9Resources.h
    NAMESPACE VX9Resources
    SOURCES ${CMAKE_SOURCE_DIR}/cmake/resource-placeholder.txt ${VX9_RESOURCE_FILES} ${VX9_GENERATED_RESOURCES})
set_target_properties(vx9resources PROPERTIES POSITION_INDEPENDENT_CODE ON)
