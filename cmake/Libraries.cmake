# The libraries, all from the packages of packages.txt. Asio and nlohmann/json are headers only.

find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(PkgConfig REQUIRED)

pkg_check_modules(PLATFORM_LIBRARIES REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_mixer freetype2 libunibreak libcurl pugixml libzip libsodium libsecret-1)
pkg_check_modules(SERVER_LIBRARIES REQUIRED IMPORTED_TARGET cpp-httplib sqlite3 libsodium)
