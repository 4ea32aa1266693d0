#pragma once

#include "Orvane/controls/status/ORVIconWithStatusView.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/text/BRXTextField.h"
#include "host/Halvex/networks/HXNetworkProtocol.h"

namespace orvane {

/// The networks that the computer is connected to, under the title "Connected to", with the button that trusts them; or
/// a notice that it is offline.
///
/// - Shows: "Connected to" with the networks and the trust button, or the offline notice.
/// - States: connected or offline.
/// - Keys: those of its button.
/// - Accessibility: a group named by the networks and helped by "Connected to", around the trust button.
/// - Reports: none of its own; its sheet wires the button.
/// - Owner: the trusted networks screen.
class ORVConnectedNetworksView final : public NSView {
public:
    explicit ORVConnectedNetworksView(const CGRect& frame = {});

    const Ref<BRXTextField>& title() const { return title_; }
    const Ref<ORVIconWithStatusView>& icon() const { return icon_; }
    const Ref<BRXTextField>& nameField() const { return nameField_; }
    /// The Trust button, whose action and enabled state are the owner's.
    const Ref<BRXTextButton>& cta() const { return cta_; }

    /// Sets everything the box shows.
    void update(const HXNetworks& connectedNetworks);

private:
    void setupLayout();

    Ref<BRXTextField> title_;
    Ref<ORVIconWithStatusView> icon_;
    Ref<BRXTextField> nameField_;
    Ref<BRXTextButton> cta_;
};

} // namespace orvane
