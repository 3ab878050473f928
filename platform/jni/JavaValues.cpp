/*
 * Moves strings, string arrays and getter results across the JNI border. Text goes through a Java
 * byte array in both directions, with String's own constructor and getBytes doing the encoding.
 * Failures are caught by calling threw, which clears the pending exception so that the next JNI
 * call is allowed. LocalFrame bounds how long the references made on the way live.
 */
#include "platform/jni/JavaValues.h"

// Texts cross as bytes: the interface's own string functions speak a dialect of UTF-8 that garbles emoji.
namespace java {

namespace {

constexpr const char* kStringClass = "java/lang/String";
constexpr const char* kEncoding = "UTF-8";
constexpr jint kFrameCapacity = 32;

} // namespace

// A failed push leaves an OutOfMemoryError pending, so it is cleared here and the object lives on
// without a frame of its own.
LocalFrame::LocalFrame(JNIEnv* env) : _env(env), _isPushed(env->PushLocalFrame(kFrameCapacity) == JNI_OK) {
    threw(env);
}

LocalFrame::~LocalFrame() {
    // Popping without a successful push would release the caller's frame and the references in it.
    if (_isPushed) _env->PopLocalFrame(nullptr);
}

bool threw(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// Opens no LocalFrame, because popping it would kill the returned reference. The byte array and
// the other helpers stay in the caller's frame until that one ends.
jstring newString(JNIEnv* env, const std::string& text) {
    const auto length = static_cast<jsize>(text.size());
    jbyteArray bytes = env->NewByteArray(length);
    if (threw(env)) return nullptr;
    env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    jclass type = env->FindClass(kStringClass);
    jmethodID constructor = env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
    jobject string = env->NewObject(type, constructor, bytes, env->NewStringUTF(kEncoding));
    return threw(env) ? nullptr : static_cast<jstring>(string);
}

jobjectArray newStringArray(JNIEnv* env, const std::vector<std::string>& texts) {
    const auto length = static_cast<jsize>(texts.size());
    jobjectArray strings = env->NewObjectArray(length, env->FindClass(kStringClass), nullptr);
    if (threw(env)) return nullptr;
    for (jsize index = 0; index < length; ++index) {
        // The array holds its elements itself, so each local reference can go at once and a long
        // list does not pile them up.
        const LocalFrame frame(env);
        env->SetObjectArrayElement(strings, index, newString(env, texts[index]));
    }
    return strings;
}

std::string readString(JNIEnv* env, jobject string) {
    if (!string) return {};
    const LocalFrame frame(env);
    jmethodID getBytes = env->GetMethodID(env->FindClass(kStringClass), "getBytes", "(Ljava/lang/String;)[B");
    auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(string, getBytes, env->NewStringUTF(kEncoding)));
    if (threw(env)) return {};
    // A null array counts as length 0, which makes the text empty.
    const jsize length = lengthOf(env, bytes);
    std::string text(length, '\0');
    env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(text.data()));
    return text;
}

std::vector<std::string> readStringArray(JNIEnv* env, jobjectArray strings) {
    std::vector<std::string> texts;
    for (jsize index = 0; index < lengthOf(env, strings); ++index) {
        const LocalFrame frame(env);
        texts.push_back(readString(env, env->GetObjectArrayElement(strings, index)));
    }
    return texts;
}

jsize lengthOf(JNIEnv* env, jarray array) {
    return array ? env->GetArrayLength(array) : 0;
}

std::optional<std::string> readProperty(JNIEnv* env, jobject object, const char* getter) {
    if (!object) return std::nullopt;
    const LocalFrame frame(env);
    jmethodID method = env->GetMethodID(env->GetObjectClass(object), getter, "()Ljava/lang/String;");
    // A missing getter leaves an exception pending and no method to call, so it must stop here. A
    // getter that returns null still gives an empty text, not nullopt.
    if (threw(env)) return std::nullopt;
    jobject string = env->CallObjectMethod(object, method);
    if (threw(env)) return std::nullopt;
    return readString(env, string);
}

} // namespace java
