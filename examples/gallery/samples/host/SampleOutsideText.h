#pragma once

#include <string>

namespace orvane::gallery {

/// Which names and texts the sample data hands the components where a real host would hand them what comes from
/// outside: file and network names, applications, paths, event descriptions.
enum class SampleData {
    /// Believable ones.
    friendly,
    /// Ones that try to mislead or stall what shows them: bidirectional marks, controls, line breaks, bytes that are
    /// not UTF-8, right-to-left words and texts far longer than fits.
    hostile,
};

SampleData sampleData();
/// Reaches only the sample data made from then on. Main thread only.
void setSampleData(SampleData data);

/// `friendly` itself, or with the hostile sample data a hostile variant of it, always the same for the same text.
std::string fromOutside(std::string friendly);

} // namespace orvane::gallery
