# The typeface comes from npm, and the fallback for the characters that it lacks from the system.
set(font_files ${PROJECT_SOURCE_DIR}/node_modules/@fontsource/lilita-one/files)
find_file(FALLBACK_FONT DejaVuSans-Bold.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/dejavu dejavu TTF REQUIRED)

configure_file(${font_files}/lilita-one-latin-400-normal.woff ${ASSET_DIR}/fonts/display.woff COPYONLY)
configure_file(${font_files}/lilita-one-latin-ext-400-normal.woff ${ASSET_DIR}/fonts/display_extended.woff COPYONLY)
configure_file(${FALLBACK_FONT} ${ASSET_DIR}/fonts/fallback.ttf COPYONLY)
