#pragma once
// Where the calls that computation code makes of the user interface go.
// The platform's base (files, text, formatting, libraries) answers message
// boxes and shell opens itself until the user-interface part installs its
// forwarding to the current host; a program built from the base alone
// therefore shows nothing and opens nothing, as with no host at all.
#include <string>

namespace platform {

struct HostForwarding {
    int (*messageBox)(const std::string& text, unsigned style);
    bool (*shellOpen)(const std::string& path);
};

// Replaces both forwarding functions; null members restore the base's own.
void SetHostForwarding(const HostForwarding& forwarding);

}  // namespace platform
