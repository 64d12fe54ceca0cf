# The plug-in forms, VST3 and LV2, built from the same processor. The framework is not
# compiled again: the shared code links the link, the model and the shell (and through
# them juce_modules); only the framework's plug-in client sources are compiled here.

# The LV2 form is built on Linux only: its manifest is written at build time by a helper
# program that loads the plug-in, which a cross build cannot run as a Linux program.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    set(VX9_PLUGIN_FORMATS VST3 LV2)
else()
    set(VX9_PLUGIN_FORMATS VST3)
endif()

if("LV2" IN_LIST VX9_PLUGIN_FORMATS)
# The LV2 manifest helper loads the plug-in, which builds the processor and with it reads
# and writes the program folder: it runs with a folder of its own. The framework's rules
# call the helper by the target name juce_lv2_helper, so this target stands in for it.
get_target_property(VX9_JUCE_LV2_HELPER juce::juce_lv2_helper IMPORTED_LOCATION_NONE)
configure_file(${CMAKE_SOURCE_DIR}/tools/lv2-manifest-helper.sh.in
               ${CMAKE_BINARY_DIR}/tools/lv2-manifest-helper.sh @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
add_executable(juce_lv2_helper IMPORTED)
set_target_properties(juce_lv2_helper PROPERTIES IMPORTED_LOCATION ${CMAKE_BINARY_DIR}/tools/lv2-manifest-helper.sh)
endif()

set(VX9_LV2_URI "https://orvanne.example/plugins/vx9lt")

juce_add_plugin(VX9LTPlugin
    PRODUCT_NAME "OrvanneVX9LT"
    PLUGIN_NAME "Orvanne VST"
    DESCRIPTION "Orvanne VX9 LT editor and librarian"
    VERSION 1.0.9
    COMPANY_NAME "Orvanne"
    COMPANY_WEBSITE "https://orvanne.example"
    PLUGIN_MANUFACTURER_CODE Orvn
    PLUGIN_CODE VX9L
    IS_SYNTH FALSE
    NEEDS_MIDI_INPUT TRUE
    NEEDS_MIDI_OUTPUT TRUE
    IS_MIDI_EFFECT TRUE
    EDITOR_WANTS_KEYBOARD_FOCUS TRUE
    VST3_CATEGORIES Fx Tools
    LV2URI "${VX9_LV2_URI}"
    FORMATS ${VX9_PLUGIN_FORMATS})

if("LV2" IN_LIST VX9_PLUGIN_FORMATS)
# The framework's LV2 wrapper sized a block from the count that begins a host's state text
# before it read a byte ("-1." asked for 2^64 - 1 bytes and ended the host). A copy of that one
# file, patched at build time to check the text first, stands in for it.
set(VX9_LV2_WRAPPER ${JUCE_MODULES_DIR}/juce_audio_plugin_client/LV2/juce_LV2_Client.cpp)
set(VX9_LV2_WRAPPER_PATCH ${CMAKE_SOURCE_DIR}/cmake/patches/juce_LV2_Client-state-text.patch)
set(VX9_LV2_WRAPPER_PATCHED ${CMAKE_BINARY_DIR}/juce-patched/juce_LV2_Client.cpp)
find_program(VX9_PATCH_PROGRAM patch REQUIRED)
add_custom_command(OUTPUT ${VX9_LV2_WRAPPER_PATCHED}
    COMMAND ${VX9_PATCH_PROGRAM} --quiet --fuzz=0 --binary -o ${VX9_LV2_WRAPPER_PATCHED}.part ${VX9_LV2_WRAPPER} ${VX9_LV2_WRAPPER_PATCH}
    COMMAND ${CMAKE_COMMAND} -E rename ${VX9_LV2_WRAPPER_PATCHED}.part ${VX9_LV2_WRAPPER_PATCHED}
    DEPENDS ${VX9_LV2_WRAPPER} ${VX9_LV2_WRAPPER_PATCH}
    COMMENT "Patching a copy of the framework's LV2 wrapper")
get_target_property(VX9_LV2_WRAPPER_SOURCES juce_audio_plugin_client_LV2 INTERFACE_SOURCES)
list(TRANSFORM VX9_LV2_WRAPPER_SOURCES REPLACE ".*/juce_audio_plugin_client_LV2\\.cpp$" ${VX9_LV2_WRAPPER_PATCHED})
set_target_properties(juce_audio_plugin_client_LV2 PROPERTIES INTERFACE_SOURCES "${VX9_LV2_WRAPPER_SOURCES}")
endif()

target_sources(VX9LTPlugin PRIVATE ${CMAKE_SOURCE_DIR}/src/plugin/PluginEntry.cpp)
target_compile_definitions(VX9LTPlugin PUBLIC
    JucePlugin_LV2URI="${VX9_LV2_URI}"
    # The modules that juce_modules holds, for the plug-in client's feature checks.
    JUCE_MODULE_AVAILABLE_juce_core=1 JUCE_MODULE_AVAILABLE_juce_events=1
    JUCE_MODULE_AVAILABLE_juce_data_structures=1 JUCE_MODULE_AVAILABLE_juce_graphics=1
    JUCE_MODULE_AVAILABLE_juce_gui_basics=1 JUCE_MODULE_AVAILABLE_juce_gui_extra=1
    JUCE_MODULE_AVAILABLE_juce_audio_basics=1 JUCE_MODULE_AVAILABLE_juce_audio_devices=1
    JUCE_MODULE_AVAILABLE_juce_audio_processors=1 JUCE_MODULE_AVAILABLE_juce_audio_plugin_client=1)
target_link_libraries(VX9LTPlugin PUBLIC vx9ui)

foreach(format ${VX9_PLUGIN_FORMATS})
    # The framework and the program inside the plug-in stay private to it, so that a host
    # built on the same framework keeps its own copy.
    target_link_options(VX9LTPlugin_${format} PRIVATE -Wl,--exclude-libs,ALL)
endforeach()

get_target_property(VX9_PLUGIN_DIR VX9LTPlugin_VST3 LIBRARY_OUTPUT_DIRECTORY)
set(VX9_VST3_BUNDLE "${CMAKE_BINARY_DIR}/VX9LTPlugin_artefacts/$<CONFIG>/VST3/OrvanneVX9LT.vst3")
set(VX9_LV2_BUNDLE "${CMAKE_BINARY_DIR}/VX9LTPlugin_artefacts/$<CONFIG>/LV2/OrvanneVX9LT.lv2")
