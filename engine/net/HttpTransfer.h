/*
 * Runs one curl request a little further at each poll and hands the gathered answer to its
 * callback once.
 */
#pragma once

#include <curl/curl.h>

#include "engine/net/Network.h"
#include "engine/net/Transfer.h"

namespace engine {

/// One HTTP GET on its way.
class HttpTransfer final : public Transfer {
public:
    HttpTransfer(const std::string& url, HttpCallback callback, HttpLimits limits);
    ~HttpTransfer() override;

    // An empty callback counts as finished, so the owner lets the transfer go without a report.
    void cancel() { _callback = nullptr; }

    void poll() override;
    bool isFinished() const override { return !_callback; }

private:
    static std::size_t receive(char* bytes, std::size_t size, std::size_t count, void* transfer);

    HttpResponse takeResponse(CURLcode result);

    CURLM* _driver = curl_multi_init();
    CURL* _request = curl_easy_init();
    HttpCallback _callback;
    std::size_t _maxBytes;
    std::string _body;
};

} // namespace engine
