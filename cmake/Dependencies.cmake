# The libraries we call. tools/packages.txt names the Debian packages that bring them.

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Network Widgets Charts Test)
find_package(QCoro6 REQUIRED COMPONENTS Core Network)
find_package(pugixml REQUIRED)
find_package(ZLIB REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(xlsxwriter REQUIRED IMPORTED_TARGET xlsxwriter)
pkg_check_modules(zip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(deflate REQUIRED IMPORTED_TARGET libdeflate)

# Qt Test puts the build folder's path into every command line, which would keep ccache from sharing between trees.
set_property(TARGET Qt6::Test PROPERTY INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)
