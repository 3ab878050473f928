#pragma once

#include "tests/support/GameFixture.h"
#include "tools/server/WebService.h"

/// A web service on a free port. Its promotional code GIFT pays 300 gold, and OLD has expired.
class LocalWebService {
protected:
    LocalWebService() {
        std::istringstream codes("GIFT 300\nOLD 5 2020-12-31");
        std::string error;
        _web.loadCodes(codes, error);
        _server->serveInBackground();
    }

    std::string webUrl() const { return _server->webUrl(); }

private:
    WebService _web;
    std::unique_ptr<LocalServer> _server = LocalServer::open({.web = _web.handler()});
};

/// The real game as `--sandbox` runs it, with a web service of its own.
class SandboxFixture : protected LocalWebService, public GameFixture {
protected:
    explicit SandboxFixture(std::string language = {})
        : GameFixture({.language = std::move(language), .sandbox = true, .webUrl = webUrl()}) {}
};
