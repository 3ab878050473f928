#pragma once

#include "Classes/online/Protocol.h"
#include "engine/base/Handle.h"
#include "engine/base/Object.h"
#include "engine/graphics/SpriteFrame.h"

namespace engine {
class Sprite;
}

/// One social account as the online mode knows it: a friend, an opponent, or the player.
class FacebookFriend final : public engine::Object {
public:
    using NetworkType = protocol::NetworkType;
    using Status = protocol::Presence;

    /// How an invitation between the player and this friend stands.
    enum class RequestStatus { None = 0, Sent = 1, Received = 2, Answered = 3, Rejected = 4 };

    /// Takes the picture from the cache, or else starts to download it.
    static FacebookFriend* create(protocol::Friend account) { return engine::make<FacebookFriend>(std::move(account)); }
    explicit FacebookFriend(protocol::Friend account);

    // Identity
    const protocol::Contact& getContact() const { return _account.contact; }
    /// Empty when the server has given none.
    const std::string& getSessionId() const { return _account.contact.sessionId; }
    void setSessionId(std::string id) { _account.contact.sessionId = std::move(id); }
    const std::string& getNetworkId() const { return _account.contact.account.networkId; }
    void setNetworkId(std::string id) { _account.contact.account.networkId = std::move(id); }
    NetworkType getNetwork() const { return _account.contact.account.network; }
    void setNetwork(NetworkType network) { _account.contact.account.network = network; }
    const std::string& getNombre() const { return _account.name; }
    /// Shortened to about `max` characters: to whole words if it can be, and otherwise with dots.
    std::string getNombre(std::size_t max) const;
    void setNombre(std::string name) { _account.name = std::move(name); }

    // Presence and invitations. The texts come translated.
    Status getStatus() const { return _account.presence; }
    /// A friend who leaves or starts to play takes any invitation along.
    void setStatus(Status status);
    std::string getStatusString() const;
    RequestStatus getResquestStatus() const { return _requestStatus; }
    void setRequestStatus(RequestStatus status) { _requestStatus = status; }
    std::string getRequestStatusString() const;

    // The picture
    /// The sprite shows the picture, or a silhouette until there is one: 50 points square, scaled to 0.8.
    void setAsocciatedSprite(engine::Sprite* sprite);
    const std::string& getImageUrl() const { return _account.pictureUrl; }
    /// Downloads the picture at once.
    void setImageUrl(std::string url);
    /// Says false, and changes nothing, when the bytes are no picture.
    bool setFbPicture(std::string_view bytes);

private:
    void getImageHTTP();
    void storePicture(std::string_view bytes) const;
    void showPicture(engine::Sprite& sprite) const;

    protocol::Friend _account;
    RequestStatus _requestStatus = RequestStatus::None;
    std::string _pictureFile; ///< Named after the first address; empty without one.
    engine::Frame _picture;
    std::vector<engine::Weak<engine::Sprite>> _sprites;
    engine::Handle _download;
};
