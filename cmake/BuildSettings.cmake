# What a publisher sets with -D: the services' addresses, the game's pages and the ad network's zones.
set(QUILLMOOR_VERSION_CODE "1" CACHE STRING "Version code that the web service's version check is given")
set(QUILLMOOR_WEB_URL "" CACHE STRING "Base address of the web service")
set(QUILLMOOR_SOCKET_URL "" CACHE STRING "Address of the multiplayer server, such as wss://HOST:3000/multiplayer")
set(QUILLMOOR_LOGIN_GCM "quillgcm" CACHE STRING "The eight lower-case letters that every multiplayer login carries")
set(QUILLMOOR_DOWNLOAD_PAGE "https://quillmoor.example/download/" CACHE STRING "Page that the share button passes on")
set(QUILLMOOR_STORE_PAGE "https://quillmoor.example/rate" CACHE STRING "Page that the rate button opens")
set(QUILLMOOR_LIKE_PAGE "https://quillmoor.example/like" CACHE STRING "Page that the like button opens")
foreach(zone RANGE 1 6)
    set(QUILLMOOR_AD_ZONE_${zone} "quillmoor-ad-zone-0${zone}" CACHE STRING "Ad zone identifier (20 characters)")
endforeach()

configure_file(${PROJECT_SOURCE_DIR}/platform/BuildSettings.h.in
    ${PROJECT_BINARY_DIR}/generated/platform/BuildSettings.h @ONLY)
include_directories(${PROJECT_BINARY_DIR}/generated)
