# Rasterises data/pictures into ${ASSET_DIR}/pictures. See docs/pictures.md.
find_program(PYTHON python3 REQUIRED)
file(GLOB picture_sources CONFIGURE_DEPENDS data/pictures/*.svg data/maps/*.json tools/pictures/*.py)
set(glyph_set ${PROJECT_SOURCE_DIR}/node_modules/@iconify-json/game-icons/icons.json)

add_custom_command(
    OUTPUT ${ASSET_DIR}/pictures/manifest.json
    COMMAND ${PYTHON} -B ${PROJECT_SOURCE_DIR}/tools/pictures/build.py
            ${PROJECT_SOURCE_DIR}/data ${glyph_set} ${ASSET_DIR}/pictures
    DEPENDS ${picture_sources} ${glyph_set}
    COMMENT "Drawing pictures")
add_custom_target(pictures DEPENDS ${ASSET_DIR}/pictures/manifest.json)
add_dependencies(assets pictures)
