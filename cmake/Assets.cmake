# Builds the resource root in the build tree (build/assets): the hand-made files of assets/, plus what the
# content tools generate from the text sources beside them, plus the font. Generated files are never committed.
# A hand-made file wins over a generated one at the same path: generators skip outputs that exist in assets/.

set(ASSETS_SRC ${PROJECT_SOURCE_DIR}/assets)
set(ASSETS_OUT ${PROJECT_BINARY_DIR}/assets)

# Text sources that tools turn into binary assets; they are not copied themselves.
set(ASSET_SOURCE_PATTERNS "*.pix" "*.sfx" "*.song")

file(GLOB_RECURSE ASSET_ALL_FILES CONFIGURE_DEPENDS RELATIVE ${ASSETS_SRC} ${ASSETS_SRC}/*)
set(ASSET_COPY_OUTPUTS)
foreach(rel IN LISTS ASSET_ALL_FILES)
  set(is_source FALSE)
  foreach(pattern IN LISTS ASSET_SOURCE_PATTERNS)
    string(REPLACE "*" "" ext ${pattern})
    if(rel MATCHES "\\${ext}$")
      set(is_source TRUE)
    endif()
  endforeach()
  if(NOT is_source)
    add_custom_command(OUTPUT ${ASSETS_OUT}/${rel}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${ASSETS_SRC}/${rel} ${ASSETS_OUT}/${rel}
      DEPENDS ${ASSETS_SRC}/${rel} VERBATIM)
    list(APPEND ASSET_COPY_OUTPUTS ${ASSETS_OUT}/${rel})
  endif()
endforeach()

# The font: DejaVu Sans covers Latin and Cyrillic, Ukrainian letters included. Its licence allows redistribution.
find_file(DEJAVU_SANS DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu REQUIRED NO_DEFAULT_PATH)
find_file(DEJAVU_SANS_BOLD DejaVuSans-Bold.ttf PATHS /usr/share/fonts/truetype/dejavu REQUIRED NO_DEFAULT_PATH)
foreach(font IN ITEMS ${DEJAVU_SANS} ${DEJAVU_SANS_BOLD})
  get_filename_component(font_name ${font} NAME)
  add_custom_command(OUTPUT ${ASSETS_OUT}/Fonts/${font_name}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${font} ${ASSETS_OUT}/Fonts/${font_name}
    DEPENDS ${font} VERBATIM)
  list(APPEND ASSET_COPY_OUTPUTS ${ASSETS_OUT}/Fonts/${font_name})
endforeach()

# Generated content: each generator makes a target of its own (custom commands run only for targets of their
# own folder) and appends its name to this global property (see tools/CMakeLists.txt).
get_property(GENERATOR_TARGETS GLOBAL PROPERTY HOGFRONT_ASSET_TARGETS)
add_custom_target(assets ALL DEPENDS ${ASSET_COPY_OUTPUTS})
if(GENERATOR_TARGETS)
  add_dependencies(assets ${GENERATOR_TARGETS})
endif()
