# The game finds its pack from its own folder, so an installation can be put anywhere.

install(TARGETS quillmoor DESTINATION bin)
install(DIRECTORY ${QUILLMOOR_PACK}/ DESTINATION share/quillmoor)
install(FILES ${QUILLMOOR_PACK}/2048_1536/quillmoor.png DESTINATION share/icons/hicolor/256x256/apps)
install(FILES platform/desktop/quillmoor.desktop DESTINATION share/applications)
