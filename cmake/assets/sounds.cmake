file(GLOB_RECURSE sound_recipes CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/sounds/*.json)
file(GLOB synth_sources ${PROJECT_SOURCE_DIR}/tools/synth/*)

# It depends on the synthesiser's sources, not its binary, which is relinked at every change to the engine.
add_custom_command(
    OUTPUT ${ASSET_DIR}/sounds/lengths.json
    COMMAND synth
    DEPENDS ${sound_recipes} ${synth_sources}
    COMMENT "Synthesising the sounds")
add_custom_target(sounds DEPENDS ${ASSET_DIR}/sounds/lengths.json)
add_dependencies(assets sounds)
