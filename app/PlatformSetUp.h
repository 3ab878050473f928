#pragma once

#include "engine/base/Handle.h"

#include <filesystem>
#include <memory>

class Platform;
struct LaunchOptions;

/// The platform part and the services' addresses that the command line asks for, in place for one run.
class PlatformSetUp {
public:
    /// The folder that the run really saves in: the sandbox keeps out of the player's own saves.
    static std::filesystem::path saveFolder(const LaunchOptions& options);

    explicit PlatformSetUp(const LaunchOptions& options);
    ~PlatformSetUp();

private:
    std::unique_ptr<Platform> _platform;
    engine::Handle _installation;
};
