#pragma once

#include "host/Halvex/ipm/IPMContentCategories.h"

#include <map>
#include <optional>
#include <string>

namespace orvane {

/// Where a message is meant to be shown.
enum class IPMContentPlacement { dashboard, messages };

/// "dashboard" or "messages".
std::string_view rawValue(IPMContentPlacement placement);

/// The mood of the marked words of a message's title.
enum class IPMTitleHighlight { positive, neutral, negative };

/// What a message's button does, as the message describes it. `GeneralActionValidator` makes sense of it.
struct IPMCallToAction {
    std::string title;
    /// "navigate" or "interstitial"; the host may know others.
    std::string action;
    std::map<std::string, std::string> parameters;

    bool operator==(const IPMCallToAction&) const = default;
};

/// One in-product message as the host's message framework has it. Its texts come from outside the product: they are
/// shown as they are and never interpreted.
class MetadataProtocol {
public:
    virtual ~MetadataProtocol() = default;

    /// Tells messages apart in the storages.
    virtual std::string identifier() const = 0;
    virtual IPMContent::Categories category() const = 0;
    virtual IPMContentPlacement placement() const = 0;

    /// "[h]" and "[/h]" enclose the words to highlight.
    virtual std::string title() const = 0;
    virtual IPMTitleHighlight titleHighlight() const = 0;
    virtual std::string subtitle() const = 0;
    virtual IPMCallToAction callToAction() const = 0;
    /// Whether the message may be put off with a second button.
    virtual bool showsSecondaryButton() const = 0;
    /// Two words and a dash, as "promo-shield", of which the second names a picture of the product.
    virtual std::optional<std::string> illustrationName() const = 0;
};

} // namespace orvane
