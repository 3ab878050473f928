#pragma once

#include <string>

#include "platform/BuildSettings.h"

/// Where the maker's services are: as the build says, unless the command line says otherwise.
struct ServiceAddresses {
    static ServiceAddresses& current() {
        static ServiceAddresses addresses;
        return addresses;
    }

    std::string web{buildSettings::kWebUrl};       ///< What goes before a request's path.
    std::string socket{buildSettings::kSocketUrl}; ///< The multiplayer server's whole address.
};
