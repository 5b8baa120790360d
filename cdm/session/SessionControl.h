#pragma once

// What the session handlers ask of the model they serve: ending the login
// session, whose data spans every domain of the model, and keeping the
// protocol version the lobby server announced.

namespace Vivor::cdm {

class ISessionControl
{
public:
    // Ends the login session; the stored credentials go too when asked.
    virtual void resetSession(bool clearCredentials) = 0;
    // The session's end after the lobby connection closed, with the live
    // parts of the lobby, the tables and the tournaments.
    virtual void resetAfterDisconnect() = 0;
    // The version from the lobby server's "ServerVersion".
    virtual void setServerProtocolVersion(int version) = 0;

protected:
    ~ISessionControl() = default;
};

} // namespace Vivor::cdm
