# Orvane::Orvane brings all of the library; each module is also a target of its own, such as Orvane::OrvaneViews.
# The libraries keep Qt and ICU to themselves, so a host needs neither to build.

include(${CMAKE_CURRENT_LIST_DIR}/OrvaneTargets.cmake)
