/*
 * Forwards each request to the current Platform and keeps no state here, so a return from login or
 * logout says nothing about its outcome.
 */
#include "Classes/core/CrossPlatformFacebook.h"

#include "platform/Platform.h"

void CrossPlatformFacebook::login() {
    Platform::current().sendCommand(Platform::Command::Login);
}

void CrossPlatformFacebook::logout() {
    Platform::current().sendCommand(Platform::Command::Logout);
}

std::optional<std::string> CrossPlatformFacebook::getToken() {
    return Platform::current().getToken();
}

void CrossPlatformFacebook::sendInvitations() {
    Platform::current().sendCommand(Platform::Command::InviteFriends);
}
