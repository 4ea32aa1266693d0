# What `cmake --install` puts under its prefix: the modules' shared libraries with the bundle beside them, their
# public headers as the sources include them, and the CMake package through which a host outside this tree uses them:
#
#     find_package(Orvane 1.0 REQUIRED)
#     target_link_libraries(host PRIVATE Orvane::Orvane)
#
# Nothing installed names the prefix, so the whole of it may be moved.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(ORVANE_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/orvane)
set(ORVANE_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/Orvane)

# orvane_install(<modules>...)
#
# Installs the modules, which must bring along all that they use, as the targets Orvane::<module>.
function(orvane_install)
    foreach(target IN LISTS ARGN)
        get_target_property(folder ${target} ORVANE_FOLDER)
        # Only platform/ has headers of its own, which nothing outside its module includes.
        install(DIRECTORY ${PROJECT_SOURCE_DIR}/${folder}/ DESTINATION ${ORVANE_INSTALL_INCLUDEDIR}/${folder}
                FILES_MATCHING PATTERN "*.h" PATTERN private EXCLUDE)
        target_compile_features(${target} INTERFACE cxx_std_20)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL SHARED_LIBRARY)
            # Each library finds the others beside it, in the build as where it is installed. Built with a path of
            # its own, a library would have it padded to the installed one's length with empty entries, which the
            # loader takes for the working directory and searches for every library the program needs.
            set_target_properties(${target} PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR}
                                                       INSTALL_RPATH $ORIGIN BUILD_WITH_INSTALL_RPATH ON)
        endif()
    endforeach()

    install(TARGETS ${ARGN} EXPORT OrvaneTargets LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
            INCLUDES DESTINATION ${ORVANE_INSTALL_INCLUDEDIR})
    install(DIRECTORY ${CMAKE_LIBRARY_OUTPUT_DIRECTORY}/${ORVANE_BUNDLE_NAME} DESTINATION ${CMAKE_INSTALL_LIBDIR})

    install(EXPORT OrvaneTargets NAMESPACE Orvane:: DESTINATION ${ORVANE_INSTALL_CMAKEDIR})
    set(version ${PROJECT_BINARY_DIR}/OrvaneConfigVersion.cmake)
    write_basic_package_version_file(${version} COMPATIBILITY SameMajorVersion)
    install(FILES ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/OrvaneConfig.cmake ${version} DESTINATION ${ORVANE_INSTALL_CMAKEDIR})
endfunction()
