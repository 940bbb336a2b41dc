# The functions by which src/, tests/ and bench/ declare their targets.

# CMake refuses a library without a source file.
set(VELMORA_EMPTY_SOURCE ${PROJECT_BINARY_DIR}/empty.cpp)
file(CONFIGURE OUTPUT ${VELMORA_EMPTY_SOURCE} CONTENT "")

# velmora_profile(NAME OPTIONS flag... HEADERS <header>... LIBRARIES library...)
# A set of compiler options with the header precompiled for them, shared by many targets.
function(velmora_profile name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "OPTIONS;HEADERS;LIBRARIES")
    add_library(${name}_options INTERFACE)
    target_compile_options(${name}_options INTERFACE ${arg_OPTIONS})
    target_link_libraries(${name}_options INTERFACE ${arg_LIBRARIES})

    add_library(${name}_header STATIC EXCLUDE_FROM_ALL ${VELMORA_EMPTY_SOURCE})
    target_link_libraries(${name}_header PRIVATE ${name}_options)
    target_precompile_headers(${name}_header PRIVATE ${arg_HEADERS})
endfunction()

function(velmora_use_profile target profile)
    target_link_libraries(${target} PRIVATE ${profile}_options)
    target_precompile_headers(${target} REUSE_FROM ${profile}_header)
endfunction()

# velmora_library(NAME FOLDER folder PROFILE profile [LINKS library...])
# A static library of all sources below a folder.
function(velmora_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER;PROFILE" "LINKS")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_FOLDER}/*.cpp)
    if(NOT sources)
        set(sources ${VELMORA_EMPTY_SOURCE})
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_LINKS})
    velmora_use_profile(${name} ${arg_PROFILE})
endfunction()

# velmora_program(NAME PROFILE profile SOURCES file... LINKS library...)
# An executable, with the pictures and SQL files compiled in.
function(velmora_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PROFILE" "SOURCES;LINKS")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LINKS} resources)
    velmora_use_profile(${name} ${arg_PROFILE})
endfunction()

# velmora_resources(NAME folder...)
# Makes every file below the given top-level folders readable as ":/folder/...". It is an object
# library because a linker would drop the self-registering code from a static one.
function(velmora_resources name)
    list(TRANSFORM ARGN REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/\\1/*" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    if(NOT files)
        add_library(${name} OBJECT ${VELMORA_EMPTY_SOURCE})
        return()
    endif()

    set(entries "")
    foreach(file IN LISTS files)
        file(RELATIVE_PATH alias ${PROJECT_SOURCE_DIR} ${file})
        string(APPEND entries "<file alias=\"${alias}\">${file}</file>\n")
    endforeach()
    set(list ${CMAKE_CURRENT_BINARY_DIR}/${name}.qrc)
    file(CONFIGURE OUTPUT ${list} CONTENT "<RCC><qresource>\n${entries}</qresource></RCC>\n")

    set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    add_custom_command(OUTPUT ${source}
        COMMAND Qt6::rcc --name ${name} --output ${source} ${list}
        DEPENDS ${list} ${files}
        VERBATIM)
    add_library(${name} OBJECT ${source})
endfunction()

# velmora_source_folders(RESULT folder)
# The names of the folders directly inside a folder that hold a source file at any depth.
function(velmora_source_folders result folder)
    file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*.cpp)
    list(FILTER names INCLUDE REGEX "/")
    list(TRANSFORM names REPLACE "/.*" "")
    list(REMOVE_DUPLICATES names)
    set(${result} ${names} PARENT_SCOPE)
endfunction()

# What the precompiled headers hold. Only system headers belong here: one of ours would rebuild
# everything whenever it changes.
set(VELMORA_COMMON_HEADERS
    <algorithm> <array> <chrono> <functional> <map> <memory> <optional> <ranges> <set> <span> <stdexcept>
    <unordered_map> <utility> <variant> <vector>
    <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QMap> <QPointer> <QRegularExpression> <QSet>
    <QString> <QStringList> <QTimer> <QVariant>
    <QAction> <QColor> <QFont> <QIcon> <QKeyEvent> <QPageLayout> <QPainter> <QPixmap>
    <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog> <QFormLayout> <QGridLayout> <QGroupBox>
    <QLabel> <QLineEdit> <QListWidget> <QMainWindow> <QMenu> <QPlainTextEdit> <QPushButton> <QRadioButton>
    <QTableView> <QTreeWidget> <QWidget>)
