# What `cmake --install` puts under a prefix. The game looks for ../share/glintfall from its own file, so these
# folders are fixed and the prefix can be moved.

set(app_id org.example.Glintfall)
set(icon ${PROJECT_SOURCE_DIR}/assets/art/title/icon.svg)

install(TARGETS glintfall glintfall-server DESTINATION bin)
install(DIRECTORY ${GLINTFALL_SHARE} DESTINATION share)
install(FILES assets/desktop/${app_id}.desktop DESTINATION share/applications)
configure_file(assets/desktop/${app_id}.metainfo.xml.in ${PROJECT_BINARY_DIR}/${app_id}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${app_id}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${icon} DESTINATION share/icons/hicolor/scalable/apps RENAME ${app_id}.svg)

set(icons)
foreach(size 48 128 256)
    set(png ${PROJECT_BINARY_DIR}/icon${size}.png)
    add_custom_command(OUTPUT ${png} DEPENDS ${icon}
        COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${icon}
        COMMENT "Rasterising the ${size} pixel icon" VERBATIM)
    install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${app_id}.png)
    list(APPEND icons ${png})
endforeach()
add_custom_target(assets_icons DEPENDS ${icons})
add_dependencies(assets assets_icons)
