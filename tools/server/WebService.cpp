/*
 * Answers web requests with short JSON texts. The promotional codes and version limits are set
 * first; answer then picks a reply by path, redeem also records who has used a code, and an
 * unknown path gives nothing. Codes are kept and looked up in capitals, so case does not matter.
 */
#include "tools/server/WebService.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <random>
#include <sstream>

namespace chrono = std::chrono;

namespace {

enum class PromoError { AlreadyUsed = 1, Invalid = 2, Expired = 3 };

std::string refusal(PromoError error) {
    return fmt::format(R"({{"ok":0,"error":{}}})", static_cast<int>(error));
}

// Random rather than counted: profiles keep their ids when the server starts afresh.
std::string issueUserId() {
    std::random_device random;
    return fmt::format(R"({{"ok":1,"id":"{:08x}{:08x}"}})", random(), random());
}

std::string inCapitals(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return text;
}

std::optional<chrono::sys_days> parseDay(const std::string& text) {
    std::istringstream fields(text);
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    char dash = 0;
    fields >> year >> dash >> month >> dash >> day;
    const chrono::year_month_day date = chrono::year(year) / month / day;
    // Catches missing fields as well as dates that do not exist, such as 30 February.
    if (!fields || !date.ok()) return std::nullopt;
    return date;
}

} // namespace

bool WebService::loadCodes(std::istream& lines, std::string& error) {
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (addCode(line.substr(0, line.find('#')))) continue;
        error = fmt::format("line {} is not CODE GOLD [YYYY-MM-DD]", number);
        return false;
    }
    return true;
}

bool WebService::addCode(const std::string& line) {
    std::istringstream fields(line);
    std::string name;
    // Blank lines, and those that held only a comment, are no error.
    if (!(fields >> name)) return true;
    PromoCode code;
    if (!(fields >> code.gold) || code.gold <= 0) return false;
    if (std::string lastDay; fields >> lastDay) {
        code.lastDay = parseDay(lastDay);
        if (!code.lastDay) return false;
    }
    // A code listed twice keeps the last entry.
    _codes[inCapitals(name)] = code;
    return true;
}

void WebService::setVersions(int latest, int oldestAllowed) {
    _latestVersion = latest;
    _oldestAllowedVersion = oldestAllowed;
}

std::optional<std::string> WebService::answer(const WebRequest& request) {
    // A copy, since looking up a missing name inserts it with an empty value.
    auto query = request.query;
    if (request.path == "/promo/get_id") return issueUserId();
    if (request.path == "/promo/get") return redeem(query["u"], query["code"]);
    // The version stands alone in the query, so it is the name and not the value.
    if (request.path == "/version/check") return checkVersion(query.empty() ? "" : query.begin()->first);
    return std::nullopt;
}

WebHandler WebService::handler() {
    return [this](const WebRequest& request) { return answer(request); };
}

std::string WebService::redeem(const std::string& user, const std::string& code) {
    const auto found = _codes.find(inCapitals(code));
    if (found == _codes.end()) return refusal(PromoError::Invalid);
    PromoCode& promo = found->second;
    const auto today = chrono::floor<chrono::days>(chrono::system_clock::now());
    // The last day itself still counts, and days change at midnight UTC.
    if (promo.lastDay && today > *promo.lastDay) return refusal(PromoError::Expired);
    // Comes last, so an attempt refused for its date does not mark the code as used by this user.
    if (!promo.redeemers.insert(user).second) return refusal(PromoError::AlreadyUsed);
    return fmt::format(R"({{"ok":1,"gold":{}}})", promo.gold);
}

// With 20 as latest and 10 as oldest allowed, 9 gives update 1 and force 1, 15 gives 1 and 0, and
// 20 gives 0 and 0.
std::string WebService::checkVersion(const std::string& versionCode) const {
    int version = 0;
    const auto parsed = std::from_chars(versionCode.data(), versionCode.data() + versionCode.size(), version);
    if (parsed.ec != std::errc()) return R"({"ok":0})";
    const bool isForced = version < _oldestAllowedVersion;
    return fmt::format(R"({{"ok":1,"update":{:d},"force":{:d}}})", isForced || version < _latestVersion, isForced);
}
