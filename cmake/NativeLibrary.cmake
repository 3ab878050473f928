# The game as the native library of a Java app. Playing on the desktop needs no Java, so without a JDK it is left out.

find_program(JAVAC javac)
if(JAVAC)
    file(REAL_PATH ${JAVAC} compiler)
    string(REGEX REPLACE "/bin/javac$" "" JAVA_HOME ${compiler})
    find_package(JNI COMPONENTS JVM)
endif()

if(JNI_FOUND)
    file(GLOB sources CONFIGURE_DEPENDS platform/jni/*.cpp)
    add_library(native-library SHARED ${sources})
    set_target_properties(native-library PROPERTIES OUTPUT_NAME quillmoor)
    target_link_libraries(native-library PRIVATE game PUBLIC JNI::JNI)
    target_link_options(native-library PRIVATE LINKER:--undefined=quillmoorMain)
endif()
