# `cmake --install build --prefix PREFIX` lays the game out as PREFIX/bin and PREFIX/share/sudoku/assets, where the
# programs find their assets relative to themselves, with a desktop entry and an icon for each edition.
include(GNUInstallDirs)

foreach(program sudoku sudoku-drive sudoku-generate)
    if(TARGET ${program})
        install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    endif()
endforeach()
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/sudoku/assets)

# The edition's package id, its name and its icon.
set(editions "com.example.sudoku|Sudoku|icon" "com.example.killersudoku|Killer Sudoku|icon_killer")
foreach(edition ${editions})
    string(REPLACE "|" ";" edition ${edition})
    list(GET edition 0 DESKTOP_ID)
    list(GET edition 1 DESKTOP_NAME)
    list(GET edition 2 icon)
    # Written at install time, so that the entry starts the program where --prefix has put it.
    set(entry "${CMAKE_INSTALL_DATADIR}/applications/${DESKTOP_ID}.desktop")
    install(CODE "
        set(DESKTOP_ID ${DESKTOP_ID})
        set(DESKTOP_NAME \"${DESKTOP_NAME}\")
        set(BINDIR \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
        file(READ \"${PROJECT_SOURCE_DIR}/cmake/desktop/sudoku.desktop.in\" text)
        string(CONFIGURE \"\${text}\" text @ONLY)
        message(STATUS \"Installing: \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${entry}\")
        file(WRITE \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${entry}\" \"\${text}\")")
    install(FILES assets/art/app/${icon}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
            RENAME ${DESKTOP_ID}.svg)
endforeach()
