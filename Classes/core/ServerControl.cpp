/*
 * Sends one request to the web service and turns the JSON body that comes back into a
 * ServerAnswer. The kind of request chooses the path, a common step joins it to the base address
 * and sends it, and the handler parses the body and calls the callback. A listener is served
 * through the same callback, wrapped so that it is skipped once the listener has gone.
 */
#include "Classes/core/ServerControl.h"

#include <algorithm>

#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/Json.h"
#include "Classes/core/ServiceAddresses.h"
#include "engine/base/Log.h"
#include "engine/net/Network.h"
#include "platform/Platform.h"

using namespace engine;

namespace {

// Clamps before the cast, because casting a double that int cannot hold is undefined. 3000000000
// becomes 2147483647, and 2.9 becomes 2.
int wholePartOf(double number) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

} // namespace

std::optional<ServerAnswer> ServerAnswer::parse(std::string_view body) {
    const json::Document document = json::parse(body);
    // An array gives an answer without members, not a null one: the callback is told that
    // something came, but isOk() is false.
    if (document.IsArray()) return ServerAnswer();
    if (!document.IsObject()) return std::nullopt;
    ServerAnswer answer;
    for (const auto& [name, value] : document.GetObject()) {
        // Members of other kinds, such as booleans, nulls and nested objects, are left out and
        // later read as missing.
        if (value.IsNumber()) answer._members[name.GetString()] = wholePartOf(value.GetDouble());
        if (value.IsString()) answer._members[name.GetString()] = std::string(value.GetString());
    }
    return answer;
}

template <class T>
std::optional<T> ServerAnswer::get(const std::string& name) const {
    const auto found = _members.find(name);
    // The kind is checked first because std::get throws when the variant holds the other one.
    if (found == _members.end() || !std::holds_alternative<T>(found->second)) return std::nullopt;
    return std::get<T>(found->second);
}

std::optional<int> ServerAnswer::getInt(const std::string& name) const {
    return get<int>(name);
}

std::optional<std::string> ServerAnswer::getString(const std::string& name) const {
    return get<std::string>(name);
}

ServerControl* ServerControl::create(ServerRequest request, ServerControlListener* listener, const std::string& text) {
    const auto tell = [request, waiting = Weak(listener)](const ServerAnswer* answer) {
        if (waiting) waiting->HTTPResult(request, answer);
    };
    return create(request, tell, text);
}

ServerControl* ServerControl::create(ServerRequest request, Callback callback, const std::string& text) {
    auto* control = make<ServerControl>(std::move(callback));
    switch (request) {
        case ServerRequest::UserId: control->generateUserId(text); break;
        case ServerRequest::PromoCode: control->usePromocode(text); break;
        case ServerRequest::VersionCheck: control->versionControl(); break;
    }
    return control;
}

void ServerControl::generateUserId(const std::string& profileName) {
    const auto session = CCSharedProfile::getSessionProfile();
    // A name that is passed in wins over the session's. With neither, the query carries an empty
    // name.
    const std::string& name = profileName.empty() && session ? session->getProfileName() : profileName;
    makeHTTPRequest("/promo/get_id?n=" + percentEncode(name));
}

void ServerControl::usePromocode(const std::string& code) {
    const auto session = CCSharedProfile::getSessionProfile();
    const std::string userId = session ? session->getServerSessionId() : "";
    makeHTTPRequest("/promo/get?u=" + percentEncode(userId) + "&code=" + percentEncode(code));
}

void ServerControl::versionControl() {
    const std::string versionCode = Platform::current().appVersionCode();
    // Without a version code nothing is sent, so the callback is not called either.
    if (!versionCode.empty()) makeHTTPRequest("/version/check?" + percentEncode(versionCode));
}

// With no address set this makes no web address at all, and the request fails in the next step.
void ServerControl::makeHTTPRequest(const std::string& pathAndQuery) {
    std::string base = ServiceAddresses::current().web;
    if (base.ends_with('/')) base.pop_back();
    // The captured Ref keeps the control, and with it the callback, alive for as long as the
    // handler exists.
    _request = network().get(base + pathAndQuery, [self = Ref(this)](const HttpResponse& response) {
        if (!response.isAnswered()) trace("HTTP --> NULL");
        const auto answer = ServerAnswer::parse(response.body);
        // The pointer leads to a local of this handler, so a callback must copy whatever it wants
        // to keep.
        self->_callback(answer ? &*answer : nullptr);
    });
}
