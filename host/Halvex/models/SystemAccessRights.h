#pragma once

namespace orvane {

/// What the system must allow the product before its protection can work.
enum class SystemAccessRights {
    /// Loading its kernel extensions.
    kext,
    /// Running its system extensions.
    sext,
    /// Running the system extension that filters the network, on which the web shield stands.
    proxy,
    /// Reading every file on the disk.
    fda,
    /// Trusting its certificates for browser connections.
    cert,
};

} // namespace orvane
