# What `cmake --install` puts below the prefix: a tree a distribution can package as it is.
#   bin/hogfront (or games/, see HOGFRONT_INSTALL_BINDIR)   share/hogfront/ (the resource root)
#   share/applications, share/metainfo, share/icons/hicolor/128x128/apps, share/man/man6, share/doc/hogfront
set(HOGFRONT_APP_ID org.hogfront.Hogfront)

install(TARGETS hogfront RUNTIME DESTINATION ${HOGFRONT_INSTALL_BINDIR})
# The built resource root, as the game reads it from the build tree.
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/hogfront)
install(FILES ${PROJECT_SOURCE_DIR}/licenses/DejaVu-fonts.txt DESTINATION ${CMAKE_INSTALL_DATADIR}/hogfront/Fonts
        RENAME LICENSE-DejaVu.txt)

install(FILES ${PROJECT_SOURCE_DIR}/dist/${HOGFRONT_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/dist/${HOGFRONT_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_BINARY_DIR}/assets/Icon/Hogfront-128.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps RENAME ${HOGFRONT_APP_ID}.png)
install(FILES ${PROJECT_BINARY_DIR}/hogfront.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/LICENSE-content
              ${PROJECT_SOURCE_DIR}/licenses/DejaVu-fonts.txt
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/hogfront)
