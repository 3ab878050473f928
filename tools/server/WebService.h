#pragma once

#include <chrono>
#include <istream>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "tools/server/LocalServer.h"

/// The maker's web service in small: it issues user ids, redeems promotional codes and checks versions.
class WebService {
public:
    /// Reads lines of "CODE GOLD [LAST-DAY]"; '#' starts a comment. Says false and names the line when one is wrong.
    bool loadCodes(std::istream& lines, std::string& error);

    /// Older version codes than `latest` are offered an update; older ones than `oldestAllowed` must take it.
    void setVersions(int latest, int oldestAllowed);

    std::optional<std::string> answer(const WebRequest& request);

    /// This service as a server's web handler. The service outlives the server.
    WebHandler handler();

private:
    struct PromoCode {
        int gold = 0;
        std::optional<std::chrono::sys_days> lastDay;
        std::set<std::string> redeemers; ///< Forgotten when the server stops.
    };

    bool addCode(const std::string& line);

    std::string redeem(const std::string& user, const std::string& code);
    std::string checkVersion(const std::string& versionCode) const;

    std::map<std::string, PromoCode> _codes;
    int _latestVersion = 0;
    int _oldestAllowedVersion = 0;
};
