#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <vector>

/// Carries values between the game and the virtual machine. None of these leaves an exception pending.
namespace java {

/// Releases every local reference made during its life.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env);
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame();

private:
    JNIEnv* _env;
    bool _isPushed;
};

/// Whether the last call threw. The exception is dropped unread, since its message may hold a token.
bool threw(JNIEnv* env);

// From the game. Each gives a local reference, or null when the virtual machine is out of memory.
jstring newString(JNIEnv* env, const std::string& text);
jobjectArray newStringArray(JNIEnv* env, const std::vector<std::string>& texts);

// To the game. A null string is an empty text, and a null array an empty list.
std::string readString(JNIEnv* env, jobject string);
std::vector<std::string> readStringArray(JNIEnv* env, jobjectArray strings);
jsize lengthOf(JNIEnv* env, jarray array);
/// Calls an object's method that takes nothing and returns a string; gives nothing when that fails.
std::optional<std::string> readProperty(JNIEnv* env, jobject object, const char* getter);

} // namespace java
