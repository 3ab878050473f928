// These run the real library inside a real virtual machine that checks every use of the native interface.

#include <gmock/gmock.h>

#include <cstdio>
#include <thread>

#include "engine/Engine.h"
#include "engine/storage/Settings.h"
#include "platform/jni/JavaValues.h"
#include "platform/jni/JniPlatform.h"
#include "tests/support/TemporaryFolder.h"

using namespace engine;
using namespace testing;

namespace {

using Purchases = std::vector<StorePurchase>;

constexpr const char* kAppClass = "com/harbolin/Quillmoor/Quillmoor";

// Takes the place of the machine's own printing, so that a warning from the interface checks fails
// the running test instead of passing by in the output. Text beyond 1023 characters is cut, but
// the length returned is that of the whole message, as vfprintf would give it.
jint JNICALL failOnComplaint(FILE*, const char* format, va_list arguments) {
    char text[1024];
    const int length = std::vsnprintf(text, sizeof text, format, arguments);
    ADD_FAILURE() << "The virtual machine says: " << text;
    return length;
}

/// A virtual machine whose app class has loaded the library. A process can only ever start one.
struct Machine {
    explicit Machine(const std::string& appFolder) {
        // The options below point into these strings, which therefore have to live until the
        // machine is created. "vfprintf" must stay last, because the hook is attached to the last
        // option.
        std::string texts[] = {"-Djava.class.path=" CLASS_FOLDER "/" + appFolder, "-Djava.library.path=" LIBRARY_FOLDER,
                               "-Xcheck:jni", "-Xmx64m", "vfprintf"};
        std::vector<JavaVMOption> options;
        for (std::string& text : texts) options.push_back({text.data(), nullptr});
        options.back().extraInfo = reinterpret_cast<void*>(&failOnComplaint);
        JavaVMInitArgs arguments{JniPlatform::kInterfaceVersion, static_cast<jint>(options.size()), options.data()};
        // Without a machine no test here can run, so the process ends at once.
        if (JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&env), &arguments) != JNI_OK) std::abort();
        // Looking up the class is what makes it load the library, so a null result covers a failed
        // load as well as a missing class.
        app = env->FindClass(kAppClass);
        if (!app) env->FatalError("The app's class could not load the library");
    }

    void call(const char* method) {
        env->CallStaticVoidMethod(app, env->GetStaticMethodID(app, method, "()V"));
        EXPECT_FALSE(java::threw(env)) << method;
    }

    // Returns the calls that the Java side has recorded and empties the record. The frame releases
    // the local references, which would otherwise pile up, as this thread does not return to Java
    // between tests.
    std::string takeCalls() {
        const java::LocalFrame frame(env);
        jobject calls =
            env->CallStaticObjectMethod(app, env->GetStaticMethodID(app, "takeCalls", "()Ljava/lang/String;"));
        EXPECT_FALSE(java::threw(env));
        return java::readString(env, calls);
    }

    JavaVM* machine = nullptr;
    JNIEnv* env = nullptr;
    jclass app = nullptr;
};

// The machine starts at the first use and is shared by the tests of BridgeTest. The death test
// must not call this, as it starts a machine of its own.
Machine& completeApp() {
    static Machine machine("complete");
    return machine;
}

// Checks the value that stands for failure with each kind of result: false, -1, an empty string or
// no value. consumeProducts() returns nothing, so for it the test is that the call comes back
// without a complaint from the machine.
void expectEveryCallToFail() {
    Platform& platform = Platform::current();
    EXPECT_TRUE(dynamic_cast<JniPlatform*>(&platform));
    EXPECT_FALSE(platform.sendCommand(Platform::Command::ShowInterstitial));
    EXPECT_EQ(platform.getInfo(Platform::Info::HasStore), -1);
    EXPECT_EQ(platform.appVersionCode(), "");
    EXPECT_FALSE(platform.showEditor({}));
    EXPECT_EQ(platform.getToken(), std::nullopt);
    EXPECT_FALSE(platform.isVideoAvailable("zone"));
    EXPECT_FALSE(platform.showVideo("zone"));
    platform.consumeProducts({"gold"}, "ana");
}

struct MockListener : PlatformListener {
    MOCK_METHOD(void, myEditorReturn, (int, int, const std::string&), (override));
    MOCK_METHOD(void, musicMute, (bool), (override));
    MOCK_METHOD(void, fbTokenCallback, (LoginStatus, const std::string&), (override));
    MOCK_METHOD(void, quillmoorOnVideoView, (bool), (override));
    MOCK_METHOD(void, videoUnavailable, (), (override));
    MOCK_METHOD(void, interstitialClosed, (), (override));
    MOCK_METHOD(void, interstitialUnavailable, (), (override));
    MOCK_METHOD(void, pricesResponse, (const std::vector<StoreProduct>&), (override));
    MOCK_METHOD(void, pendingResponse, (const Purchases&, StoreOperation), (override));
    MOCK_METHOD(void, consumptionCompleted, (const Purchases&), (override));
};

class BridgeTest : public Test {
protected:
    // The machine outlives the test, so calls left in its record would show up in the next one.
    void TearDown() override { _java.takeCalls(); }

    // The order of the members matters: the machine loads the library, which puts its platform in
    // place before the next line asks for the current one.
    Machine& _java = completeApp();
    Platform& _platform = Platform::current();
    TemporaryFolder _saves;
    std::string _error;
    Engine _engine{{.saveFolder = _saves.path(), .simulation = true}, Settings::open(_saves.path(), _error)};
    // A strict mock turns a callback that no test expected into a failure.
    StrictMock<MockListener> _listener;
    // Declared after the listener and so destroyed before it, which ends the listening while the
    // listener still exists.
    Handle _answers = Platform::listen(_listener);
};

TEST(BridgeDeathTest, AMissingMethodIsACallThatCannotBeMade) {
    // This style runs the test program anew for the child process, which therefore has no machine
    // yet and can start the bare one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto tryBareApp = [] {
        const Machine bareApp("bare");
        expectEveryCallToFail();
        // Passes the result of the expectations on as the exit code, 0 if all held, and leaves
        // without running destructors.
        std::_Exit(Test::HasFailure());
    };
    EXPECT_EXIT(tryBareApp(), ExitedWithCode(0), "");
}

TEST_F(BridgeTest, EveryMethodGetsItsArguments) {
    EXPECT_TRUE(_platform.sendCommand(Platform::Command::Login));
    EXPECT_EQ(_platform.getInfo(Platform::Info::HasStore), 140);
    EXPECT_EQ(_platform.appVersionCode(), "42");
    EXPECT_TRUE(_platform.showEditor({1, 15, "title", "message", "año 🦊"}));
    _platform.share("title", "text", "link");
    _platform.profileEditorEmpty(3);
    _platform.profileEditorNameExist(4);
    // The byte 0xFF cannot occur in UTF-8, so the Java side must receive the replacement character
    // in its place. The fox above tests the opposite case: a valid character that Java stores as
    // two units.
    _platform.startMultiplayer("not UTF-8: \xff");
    EXPECT_EQ(_platform.getToken(), "");
    EXPECT_TRUE(_platform.showVideo("zone"));
    EXPECT_TRUE(_platform.isVideoAvailable("zone"));
    _platform.askForProducts("ana");
    _platform.purchaseProduct("gold", "ana");
    _platform.consumeProducts({"gold", "gems"}, "ana");
    EXPECT_EQ(_java.takeCalls(),
              "[sendCommand, 24][getInfo, 14][appVersionCode][showEditor, 1, 15, title, message, año 🦊, 5]"
              "[share, title, text, link][empty, 3][nameExist, 4][multiplayer, not UTF-8: \uFFFD][getToken]"
              "[showVideo, zone][isVideoAvailable, zone][askForProducts, ana][purchase, gold, ana]"
              "[consume, [gold, gems], ana]");
}

TEST_F(BridgeTest, AThrownExceptionOrANullStringGivesTheFailureValue) {
    _java.call("giveNull");
    // A null token gives no value, while an empty one, as in the test above, gives an empty
    // string.
    EXPECT_EQ(_platform.getToken(), std::nullopt);
    EXPECT_EQ(_platform.appVersionCode(), "");
    _java.call("breakDown");
    expectEveryCallToFail();
    // An exception left pending would spoil the next call into the machine, so the platform has to
    // clear what it meets.
    EXPECT_FALSE(_java.env->ExceptionCheck());
}

TEST_F(BridgeTest, AnUnknownThreadIsAttachedForTheCallOnly) {
    // GetEnv() only looks: it reports whether the calling thread is attached and does not attach
    // it.
    const auto attachment = [this] {
        void* env = nullptr;
        return _java.machine->GetEnv(&env, JniPlatform::kInterfaceVersion);
    };
    std::thread([&] {
        EXPECT_EQ(_platform.appVersionCode(), "42");
        EXPECT_EQ(attachment(), JNI_EDETACHED);
    }).join();
    // The thread that started the machine was attached before the call, so the call must not
    // detach it.
    EXPECT_EQ(_platform.appVersionCode(), "42");
    EXPECT_EQ(attachment(), JNI_OK);
}

TEST_F(BridgeTest, EveryCallbackWaitsForTheFrameLoop) {
    // The Java side answers before any expectation is set. A callback delivered at once would fail
    // the strict mock, so these must be queued until step() runs, and then arrive in the order
    // they were sent.
    _java.call("answerFromAnotherThread");

    const InSequence inOrder;
    EXPECT_CALL(_listener, myEditorReturn(1, 2, "año 🦊"));
    EXPECT_CALL(_listener, musicMute(true));
    EXPECT_CALL(_listener, fbTokenCallback(PlatformListener::LoginStatus::LoggedIn, "token"));
    EXPECT_CALL(_listener, quillmoorOnVideoView(true));
    EXPECT_CALL(_listener, interstitialClosed());
    EXPECT_CALL(_listener, interstitialUnavailable());
    EXPECT_CALL(_listener, videoUnavailable());
    EXPECT_CALL(_listener, pricesResponse(AllOf(SizeIs(200), Each(FieldsAre("gold", "0,99 €", "title", "")))));
    EXPECT_CALL(_listener,
                pendingResponse(Purchases{{"gold", "ana"}, {"gems", "bo"}}, PlatformListener::StoreOperation::Refund));
    EXPECT_CALL(_listener, consumptionCompleted(Purchases{{"gold", "ana"}}));
    _engine.step();
}

TEST_F(BridgeTest, BadAnswersKeepWhatCouldBeRead) {
    _java.call("answerBadly");

    EXPECT_CALL(_listener, myEditorReturn(1, 0, ""));
    EXPECT_CALL(_listener, fbTokenCallback(PlatformListener::LoginStatus::Cancelled, ""));
    // Three answers are damaged in part, and each still delivers the one product that could be
    // read.
    EXPECT_CALL(_listener, pricesResponse(ElementsAre(Field(&StoreProduct::id, "gold")))).Times(3);
    EXPECT_CALL(_listener, pendingResponse(Purchases{{"gold", ""}}, PlatformListener::StoreOperation::Purchase));
    // The two expectations exclude each other, so the empty list and the single purchase may come
    // in either order.
    EXPECT_CALL(_listener, consumptionCompleted(IsEmpty()));
    EXPECT_CALL(_listener, consumptionCompleted(Purchases{{"gold", ""}}));
    _engine.step();
}

} // namespace
