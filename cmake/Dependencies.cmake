# The libraries we call; scripts/setup installs them. The window asks X itself for the size that it really has.

find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(PkgConfig REQUIRED)

pkg_check_modules(Media REQUIRED IMPORTED_TARGET sdl2 x11 SDL2_image libpng freetype2 libavcodec libavformat libavutil libswresample)
pkg_check_modules(Services REQUIRED IMPORTED_TARGET pugixml sqlite3 libcurl libwebsockets openssl)
