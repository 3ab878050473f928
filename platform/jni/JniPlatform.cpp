/*
 * Turns each platform request into one call of a static Java method. Every request builds a
 * temporary StaticCall, which finds or attaches the thread's environment, opens a frame, looks up
 * class and method, and undoes all this at the end of the statement. A step that fails leaves
 * _method null, and run and ask then report failure without calling Java. The descriptor given
 * with each name must match the arguments in number, order and type, since the compiler cannot
 * check it.
 */
#include "platform/jni/JniPlatform.h"

#include "platform/jni/JavaValues.h"

namespace {

constexpr const char* kAppClass = "com/harbolin/Quillmoor/Quillmoor";

/// One call of a static method of the app's class. A thread that the machine does not know is attached meanwhile.
class StaticCall {
public:
    StaticCall(JavaVM* machine, const char* name, const char* descriptor) : _machine(machine) {
        if (!findEnvironment()) return;
        _frame.emplace(_env);
        _class = _env->FindClass(kAppClass);
        // Looking up a method needs a valid class and no pending exception.
        if (java::threw(_env)) return;
        _method = _env->GetStaticMethodID(_class, name, descriptor);
        // The result can be ignored: a failed lookup returns null, and _method is what run and ask
        // test. Only the exception has to be cleared.
        java::threw(_env);
    }

    ~StaticCall() {
        // The frame pops through _env, which is no longer valid once the thread is detached, so
        // this order matters. A thread that was attached before this call stays attached.
        _frame.reset();
        if (_hasAttached) _machine->DetachCurrentThread();
    }

    bool run(const auto&... arguments) {
        if (!_method) return false;
        // The converted arguments are local references in _frame, so they last through the call
        // and go with this object.
        _env->CallStaticVoidMethod(_class, _method, toJava(arguments)...);
        return !java::threw(_env);
    }

    std::optional<jint> askInt(int argument) { return ask(&JNIEnv::CallStaticIntMethod, argument); }

    bool askBool(const std::string& argument) {
        return ask(&JNIEnv::CallStaticBooleanMethod, argument).value_or(JNI_FALSE);
    }

    std::optional<std::string> askString() {
        // A failed call and a Java null both end as nullopt, while an empty Java string comes back
        // as an empty text.
        jobject string = ask(&JNIEnv::CallStaticObjectMethod).value_or(nullptr);
        if (!string) return std::nullopt;
        return java::readString(_env, string);
    }

private:
    bool findEnvironment() {
        void* env = nullptr;
        // With any other error, or when attaching fails, env stays null and the constructor gives
        // up.
        if (_machine->GetEnv(&env, JniPlatform::kInterfaceVersion) == JNI_EDETACHED) {
            _hasAttached = _machine->AttachCurrentThread(&env, nullptr) == JNI_OK;
        }
        _env = static_cast<JNIEnv*>(env);
        return _env != nullptr;
    }

    // The member pointer selects the JNI function for the return type, and Result is deduced from
    // it. The exception check comes before the result is used, because the value means nothing
    // after a throw.
    template <typename Result>
    std::optional<Result> ask(Result (JNIEnv::*call)(jclass, jmethodID, ...), const auto&... arguments) {
        if (!_method) return std::nullopt;
        const Result result = (_env->*call)(_class, _method, toJava(arguments)...);
        if (java::threw(_env)) return std::nullopt;
        return result;
    }

    jint toJava(int number) { return number; }
    jstring toJava(const std::string& text) { return java::newString(_env, text); }
    jobjectArray toJava(const std::vector<std::string>& texts) { return java::newStringArray(_env, texts); }

    JavaVM* _machine;
    JNIEnv* _env = nullptr;
    bool _hasAttached = false;
    // Optional for two reasons: the environment is known only inside the constructor, and the
    // destructor must end the frame before its own body is over.
    std::optional<java::LocalFrame> _frame;
    jclass _class = nullptr;
    jmethodID _method = nullptr;
};

} // namespace

bool JniPlatform::sendCommand(Command command) {
    return StaticCall(_machine, "sendCommand", "(I)V").run(static_cast<int>(command));
}

int JniPlatform::getInfo(Info info) {
    return StaticCall(_machine, "getInfo", "(I)I").askInt(static_cast<int>(info)).value_or(kNoInfo);
}

std::string JniPlatform::appVersionCode() {
    // Failure becomes an empty text here, whereas getToken passes nullopt on so that its caller
    // can tell the two apart.
    return StaticCall(_machine, "appVersionCode", "()Ljava/lang/String;").askString().value_or("");
}

void JniPlatform::share(const std::string& title, const std::string& text, const std::string& link) {
    StaticCall(_machine, "shareAppStatic", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V")
        .run(title, text, link);
}

bool JniPlatform::showEditor(const TextRequest& request) {
    // The two I's take type and maxLength, and the three strings take title, message and text, in
    // that order.
    return StaticCall(_machine, "showEditor", "(IILjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V")
        .run(request.type, request.maxLength, request.title, request.message, request.text);
}

void JniPlatform::profileEditorEmpty(int number) {
    StaticCall(_machine, "profileEditorEmpty", "(I)V").run(number);
}

void JniPlatform::profileEditorNameExist(int number) {
    StaticCall(_machine, "profileEditorNameExist", "(I)V").run(number);
}

std::optional<std::string> JniPlatform::getToken() {
    return StaticCall(_machine, "getToken", "()Ljava/lang/String;").askString();
}

void JniPlatform::startMultiplayer(const std::string& text) {
    StaticCall(_machine, "startMultiplayerStatic", "(Ljava/lang/String;)V").run(text);
}

bool JniPlatform::isVideoAvailable(const std::string& zoneId) {
    return StaticCall(_machine, "isVideoAvailable", "(Ljava/lang/String;)Z").askBool(zoneId);
}

bool JniPlatform::showVideo(const std::string& zoneId) {
    return StaticCall(_machine, "showVideo", "(Ljava/lang/String;)V").run(zoneId);
}

void JniPlatform::askForProducts(const std::string& userId) {
    StaticCall(_machine, "askForProductsStatic", "(Ljava/lang/String;)V").run(userId);
}

void JniPlatform::purchaseProduct(const std::string& productId, const std::string& userId) {
    StaticCall(_machine, "purchaseAProductStatic", "(Ljava/lang/String;Ljava/lang/String;)V").run(productId, userId);
}

void JniPlatform::consumeProducts(const std::vector<std::string>& productIds, const std::string& userId) {
    StaticCall(_machine, "consumeAProductListStatic", "([Ljava/lang/String;Ljava/lang/String;)V")
        .run(productIds, userId);
}
