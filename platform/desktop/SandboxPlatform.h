#pragma once

#include <filesystem>

#include "engine/base/Object.h"
#include "platform/desktop/DesktopPlatform.h"

class PlatformDialog;

/// The desktop with stand-ins for the store, the ads and the social login, so that every flow can be tried.
class SandboxPlatform final : public DesktopPlatform {
public:
    static constexpr std::string_view kDefaultUser = "Player";
    /// The access token is this followed by the user's name, which is all the local server needs.
    static constexpr std::string_view kTokenPrefix = "sandbox:";

    /// Where a sandbox user's saves go, apart from the real ones and from every other user's.
    static std::filesystem::path saveFolder(const std::filesystem::path& realFolder, std::string_view user);

    /// In the engine's next step it reports the purchases that an earlier run left unconsumed.
    SandboxPlatform(DesktopServices services, std::string user);

    bool sendCommand(Command command) override;
    int getInfo(Info info) override { return info == Info::HasStore; }

    std::optional<std::string> getToken() override;

    bool isVideoAvailable(const std::string& zoneId) override { return !zoneId.empty(); }
    bool showVideo(const std::string& zoneId) override;

    void askForProducts(const std::string& userId) override;
    void purchaseProduct(const std::string& productId, const std::string& userId) override;
    void consumeProducts(const std::vector<std::string>& productIds, const std::string& userId) override;

private:
    void showInterstitial();
    void showLogin();
    bool isShowingAd() const;

    std::string _user;
    engine::Weak<PlatformDialog> _ad;
};
