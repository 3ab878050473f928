#pragma once

#include <jni.h>

#include "platform/Platform.h"

/// The platform part of the app that loads the game as its native library: static methods of one Java class.
///
/// Any thread may call it. A method that is missing or throws counts as a call that could not be made.
class JniPlatform final : public Platform {
public:
    static constexpr jint kInterfaceVersion = JNI_VERSION_1_6;

    explicit JniPlatform(JavaVM* machine) : _machine(machine) {}

    bool sendCommand(Command command) override;
    int getInfo(Info info) override;
    std::string appVersionCode() override;
    void share(const std::string& title, const std::string& text, const std::string& link) override;

    bool showEditor(const TextRequest& request) override;
    void profileEditorEmpty(int number) override;
    void profileEditorNameExist(int number) override;

    std::optional<std::string> getToken() override;
    void startMultiplayer(const std::string& text) override;

    bool isVideoAvailable(const std::string& zoneId) override;
    bool showVideo(const std::string& zoneId) override;

    void askForProducts(const std::string& userId) override;
    void purchaseProduct(const std::string& productId, const std::string& userId) override;
    void consumeProducts(const std::vector<std::string>& productIds, const std::string& userId) override;

private:
    JavaVM* _machine;
};
