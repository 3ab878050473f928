/*
 * Turns the launch options into the service addresses and the platform part for one run. The same
 * test for the sandbox decides the save folder, the addresses and the platform, so the three
 * agree. The constructor sets the addresses before it checks for an installed platform, so they
 * apply even when it installs none.
 */
#include "app/PlatformSetUp.h"

#include "Classes/core/ServiceAddresses.h"
#include "Classes/core/Text.h"
#include "app/LaunchOptions.h"
#include "engine/Engine.h"
#include "platform/desktop/SandboxPlatform.h"

using namespace engine;

namespace {

constexpr const char* kLocalWebUrl = "http://127.0.0.1:3000";
constexpr const char* kLocalSocketUrl = "ws://127.0.0.1:3000/multiplayer";

bool isSandbox(const LaunchOptions& options) {
    return options.sandbox || !options.sandboxUser.empty();
}

std::string sandboxUser(const LaunchOptions& options) {
    return options.sandboxUser.empty() ? std::string(SandboxPlatform::kDefaultUser) : options.sandboxUser;
}

ServiceAddresses addressesFor(const LaunchOptions& options) {
    // Each address is overridden by itself: in the sandbox with only webUrl given, the socket
    // stays at kLocalSocketUrl.
    auto addresses = isSandbox(options) ? ServiceAddresses{kLocalWebUrl, kLocalSocketUrl} : ServiceAddresses{};
    if (!options.webUrl.empty()) addresses.web = options.webUrl;
    if (!options.socketUrl.empty()) addresses.socket = options.socketUrl;
    return addresses;
}

std::unique_ptr<Platform> platformFor(const LaunchOptions& options) {
    // Needs a live Engine, whose own options decide this, not the command line.
    const bool isSimulation = Engine::current().getOptions().simulation;
    const auto services = isSimulation ? DesktopServices::simulated(translate) : DesktopServices::ofSystem(translate);
    if (isSandbox(options)) return std::make_unique<SandboxPlatform>(services, sandboxUser(options));
    return std::make_unique<DesktopPlatform>(services);
}

} // namespace

std::filesystem::path PlatformSetUp::saveFolder(const LaunchOptions& options) {
    if (!isSandbox(options)) return options.saveFolder;
    return SandboxPlatform::saveFolder(options.saveFolder, sandboxUser(options));
}

PlatformSetUp::PlatformSetUp(const LaunchOptions& options) {
    ServiceAddresses::current() = addressesFor(options);
    // An app that has loaded the game as its library brings a platform part of its own.
    if (Platform::isInstalled()) return;
    _platform = platformFor(options);
    // Members are destroyed in reverse order, so the handle goes before the platform that was
    // installed.
    _installation = Platform::install(*_platform);
}

PlatformSetUp::~PlatformSetUp() = default;
