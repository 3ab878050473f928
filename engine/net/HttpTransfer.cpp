#include "engine/net/HttpTransfer.h"

#include <utility>

namespace engine {

namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;

} // namespace

HttpTransfer::HttpTransfer(const std::string& url, HttpCallback callback, HttpLimits limits)
    : _callback(std::move(callback)), _maxBytes(limits.maxBytes) {
    // Left to itself, curl guesses a protocol for an address that names none.
    const bool namesProtocol = url.find("://") != std::string::npos;
    curl_easy_setopt(_request, CURLOPT_URL, namesProtocol ? url.c_str() : "");
    curl_easy_setopt(_request, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(_request, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : kProtocols);
    curl_easy_setopt(_request, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(_request, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(_request, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.seconds * 1000));
    curl_easy_setopt(_request, CURLOPT_NOSIGNAL, 1L);
    // A folder of authorities is read as needed; parsing the whole bundle would take several frames.
    if (curl_version_info(CURLVERSION_NOW)->capath) curl_easy_setopt(_request, CURLOPT_CAINFO, nullptr);
    // Giving up a request must not wait for its name look-up.
    curl_easy_setopt(_request, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(_request, CURLOPT_WRITEFUNCTION, &HttpTransfer::receive);
    curl_easy_setopt(_request, CURLOPT_WRITEDATA, this);
    curl_multi_add_handle(_driver, _request);
}

HttpTransfer::~HttpTransfer() {
    curl_multi_remove_handle(_driver, _request);
    curl_easy_cleanup(_request);
    curl_multi_cleanup(_driver);
}

void HttpTransfer::poll() {
    int running = 0;
    curl_multi_perform(_driver, &running);
    if (running > 0) return;
    int unread = 0;
    const CURLMsg* outcome = curl_multi_info_read(_driver, &unread);
    // The callback is moved out first: it may well drop the handle of its own request.
    std::exchange(_callback, nullptr)(takeResponse(outcome ? outcome->data.result : CURLE_FAILED_INIT));
}

std::size_t HttpTransfer::receive(char* bytes, std::size_t size, std::size_t count, void* transfer) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    const std::size_t length = size * count;
    if (self._body.size() + length > self._maxBytes) return CURL_WRITEFUNC_ERROR;
    self._body.append(bytes, length);
    return length;
}

HttpResponse HttpTransfer::takeResponse(CURLcode result) {
    if (result == CURLE_WRITE_ERROR) return {0, "", "The answer is too large"};
    if (result != CURLE_OK) return {0, "", curl_easy_strerror(result)};
    long status = 0;
    curl_easy_getinfo(_request, CURLINFO_RESPONSE_CODE, &status);
    return {static_cast<int>(status), std::move(_body), ""};
}

} // namespace engine
