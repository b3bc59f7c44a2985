# How a folder becomes a library, a program or a test program.

# korvane_precompiled_header(<name> HEADERS ... LINKS ...): one header, compiled once, for a whole layer.
function(korvane_precompiled_header name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LINKS")
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${name}.dir)
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

set(plain_headers
    <algorithm> <array> <chrono> <cmath> <coroutine> <functional> <map> <memory> <optional> <ranges> <set> <span>
    <unordered_map> <unordered_set> <variant> <vector>
    <QCoreApplication> <QDateTime> <QDir> <QFile> <QHash> <QLocale> <QMap> <QObject> <QPointer> <QRegularExpression>
    <QSet> <QStringList> <QTimer> <QUrl> <QVariant>)
korvane_precompiled_header(pch_plain HEADERS ${plain_headers} LINKS Qt6::Core)
korvane_precompiled_header(pch_widgets HEADERS ${plain_headers} <QtWidgets> LINKS Qt6::Widgets)

get_target_property(moc Qt6::moc LOCATION)
set(CMAKE_AUTOMOC_COMPILER_PREDEFINES OFF)

# korvane_library(<folder> [WIDGETS] [PROGRAM <name>] [USES <folder names>] [LINKS <other libraries>])
#
# Makes korvane_<last folder name> of every source below the folder, and the program of its main.cpp.
function(korvane_library folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "WIDGETS" "PROGRAM" "USES;LINKS")
    cmake_path(GET folder FILENAME name)
    set(target korvane_${name})

    list(TRANSFORM arg_USES PREPEND korvane_)
    foreach(used IN LISTS arg_USES)
        if(NOT TARGET ${used})
            message(FATAL_ERROR "${folder} may use only the folders listed above it, and ${used} is not one of them.")
        endif()
    endforeach()

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC Qt6::Core ${arg_USES} ${arg_LINKS})
    # moc looks at a library's files again only when its program has changed. Each library runs it through a copy of
    # its own that names the library's files, so that a header added to an existing build is run through it too, and
    # the link finds the header's meta-object.
    list(JOIN sources "\n# " moc_sources)
    set(moc_program ${CMAKE_CURRENT_BINARY_DIR}/${target}_moc)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/moc.in ${moc_program} @ONLY)
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOMOC_EXECUTABLE ${moc_program} AUTOGEN_ORIGIN_DEPENDS OFF)
    # moc stumbles over a header that includes the standard library before anything of Qt.
    set_target_properties(${target} PROPERTIES AUTOMOC_MOC_OPTIONS "--include;QtCore/qglobal.h")
    if(arg_WIDGETS)
        target_link_libraries(${target} PUBLIC Qt6::Widgets)
        target_precompile_headers(${target} REUSE_FROM pch_widgets)
    else()
        target_precompile_headers(${target} REUSE_FROM pch_plain)
    endif()

    if(arg_PROGRAM)
        add_executable(${arg_PROGRAM} ${folder}/main.cpp)
        target_link_libraries(${arg_PROGRAM} PRIVATE ${target})
    endif()

    set_property(GLOBAL APPEND PROPERTY KORVANE_LIBRARIES ${target})
endfunction()

# korvane_resources(<folder name> <files below resources/>): compiles them in, to be read as ":/<file>".
function(korvane_resources name)
    set(base ${PROJECT_SOURCE_DIR}/resources)
    list(TRANSFORM ARGN PREPEND ${base}/ OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    qt_add_resources(korvane_${name} ${name}_resources PREFIX / BASE ${base} FILES ${files})
endfunction()
