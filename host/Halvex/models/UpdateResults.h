#pragma once

namespace orvane {

/// How an update of the virus definitions ended.
enum class UpdateResults { updated, upToDate, noConnection, failed };

} // namespace orvane
