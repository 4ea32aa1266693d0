# Orvane::Orvane brings all of the library; each module is also a target of its own, such as Orvane::OrvaneViews.
# The libraries keep Qt and ICU to themselves, so a host needs neither to build.

include(${CMAKE_CURRENT_LIST_DIR}/OrvaneTargets.cmake)

# The scanning screens register themselves by name as libOrvane loads, for a host that makes them by name alone. A
# linker that leaves out a library the program calls nothing of, as Debian's does, would leave out the registrations,
# so the host always needs libOrvane.
set_property(TARGET Orvane::Orvane APPEND PROPERTY INTERFACE_LINK_OPTIONS
             "LINKER:--push-state,--no-as-needed,$<TARGET_FILE:Orvane::Orvane>,--pop-state")
