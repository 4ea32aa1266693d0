# Keeps a copy of resources/ beside the libraries, which is where they look for it at run time.

set(ORVANE_BUNDLE_NAME Orvane.bundle)

block()
    set(source ${PROJECT_SOURCE_DIR}/resources)
    set(bundle ${CMAKE_LIBRARY_OUTPUT_DIRECTORY}/${ORVANE_BUNDLE_NAME})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${source}/*)

    # The list is rewritten only when it changes, so a file that is removed leaves the bundle too.
    set(list ${PROJECT_BINARY_DIR}/resources.list)
    file(CONFIGURE OUTPUT ${list} CONTENT "${files}" @ONLY)

    set(stamp ${PROJECT_BINARY_DIR}/resources.stamp)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${bundle}
        COMMAND ${CMAKE_COMMAND} -E copy_directory ${source} ${bundle}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${files} ${list}
        COMMENT "Copying the resources into ${ORVANE_BUNDLE_NAME}"
        VERBATIM)
    add_custom_target(OrvaneResources ALL DEPENDS ${stamp})
endblock()
