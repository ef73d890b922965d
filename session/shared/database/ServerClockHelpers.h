#pragma once

// The server's clock, the only one that saves, logs and report defaults use (App().session.ServerNow).
namespace modGlobals {

// Sets ServerNow from the server. A database error reaches the caller.
void RefreshServerDate();

}  // namespace modGlobals
