# What `cmake --install` puts beside the programs, and the Debian package that CPack makes of it.

include(GNUInstallDirs)

# The menu entry starts the program in ~/velmora, and sets that folder up empty when it has no settings yet.
install(FILES desktop/velmora.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resource/velmora.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The libraries that the programs link come from dpkg-shlibdeps. What they only load at run time, the platform,
# database and picture plugins, the Chinese texts of Qt's own dialogs, the font and pg_dump, is the "Running"
# section of packages.txt.
function(velmora_running_packages result)
    file(STRINGS ${PROJECT_SOURCE_DIR}/packages.txt lines)
    set(packages "")
    set(is_running FALSE)
    foreach(line IN LISTS lines)
        if(line MATCHES "^# ")
            string(COMPARE EQUAL "${line}" "# Running" is_running)
        elseif(is_running AND line MATCHES "^[a-z0-9.+-]+$")
            list(APPEND packages ${line})
        endif()
    endforeach()
    if(NOT packages)
        message(FATAL_ERROR "packages.txt has no \"# Running\" section")
    endif()
    list(JOIN packages ", " joined)
    set(${result} ${joined} PARENT_SCOPE)
endfunction()

set(VELMORA_MAINTAINER "Velmora developers <velmora@localhost>" CACHE STRING "The maintainer named in the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "night-club desk of a hotel suite")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "A Chinese desktop program in which cashiers open bills, add and waive"
    "consumption lines, check out, print, settle their takings and hand over"
    "the shift. It runs on one workstation with a SQLite file, or on many that"
    "share a PostgreSQL database.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${VELMORA_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
velmora_running_packages(CPACK_DEBIAN_PACKAGE_DEPENDS)
include(CPack)
