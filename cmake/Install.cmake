# The programs find their content beside themselves, so the installed tree runs from anywhere.

set(baked ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})

install(TARGETS tessarune tessarune-server RUNTIME DESTINATION lib/tessarune)
install(DIRECTORY ${baked}/audio ${baked}/embed ${baked}/font ${baked}/image ${baked}/info
    DESTINATION lib/tessarune)
install(PROGRAMS packaging/play DESTINATION bin RENAME tessarune)
install(FILES packaging/tessarune.desktop DESTINATION share/applications)
install(FILES ${baked}/image/PLOV_app_icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME tessarune.png)
