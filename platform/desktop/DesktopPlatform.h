#pragma once

#include <string_view>

#include "platform/Platform.h"

/// What the desktop's platform part borrows from the system and from the game.
struct DesktopServices {
    using Translator = std::function<std::string(std::string_view english)>;

    /// The real browser and clipboard.
    static DesktopServices ofSystem(Translator translate);
    /// For a run without a window: pages and copied texts only go to the log.
    static DesktopServices simulated(Translator translate);

    /// Without one, every text stays in English.
    Translator translate = [](std::string_view english) { return std::string(english); };
    std::function<bool(const std::string& url)> openPage;
    std::function<bool(const std::string& text)> copyText;
};

/// The platform part of a desktop computer. It has no store, ads or social login, and says so at once.
class DesktopPlatform : public Platform {
public:
    explicit DesktopPlatform(DesktopServices services) : _services(std::move(services)) {}

    bool sendCommand(Command command) override;
    int getInfo(Info) override { return 0; }
    std::string appVersionCode() override;
    void share(const std::string& title, const std::string& text, const std::string& link) override;
    bool showEditor(const TextRequest& request) override;
    void cancelWindows() override;

protected:
    std::string translate(std::string_view english) const { return _services.translate(english); }

private:
    bool openPage(std::string_view url) const;

    DesktopServices _services;
};
