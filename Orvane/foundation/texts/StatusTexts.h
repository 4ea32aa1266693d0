#pragma once

#include "Orvane/foundation/texts/LocalizedText.h"

/// Texts about the state of the application.
namespace orvane::StatusTexts {

/// The English text has no place for the argument; a translation may.
std::string EnableLoginItems(std::string_view argument);

} // namespace orvane::StatusTexts
