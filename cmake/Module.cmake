# Lets `target` and whatever links it include the headers of `folder` by their path from the project's root.
#
# The root itself is on no include path. Each target gets a directory with a single link to its own folder, so a
# source sees exactly the modules that its target uses, and an include that points the wrong way does not compile.
function(orvane_publish_headers target folder)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    set_property(TARGET ${target} APPEND PROPERTY INCLUDE_DIRECTORIES ${root})
    set_property(TARGET ${target} PROPERTY ORVANE_FOLDER ${folder})
    target_include_directories(${target} INTERFACE $<BUILD_INTERFACE:${root}>)
endfunction()

# orvane_module(<target> <folder> [USES <modules>...] [PRIVATE <third-party libraries>...])
#
# A shared library of all the sources under `folder`, but for its plugins/ folder.
function(orvane_module target folder)
    cmake_parse_arguments(PARSE_ARGV 2 module "" "" "USES;PRIVATE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/${folder}/plugins/")
    add_library(${target} SHARED ${sources})
    target_link_libraries(${target} PUBLIC ${module_USES} PRIVATE ${module_PRIVATE})
    if(NOT ORVANE_SANITIZERS)
        target_link_options(${target} PRIVATE LINKER:--no-undefined)
    endif()
    # A library's calls and vtables reach its own functions without the loader looking each one up by name as the
    # program starts. Nothing replaces our functions from outside.
    target_link_options(${target} PRIVATE LINKER:-Bsymbolic-functions)
    # The addresses that the loader moves by the library's own base, most of a C++ library's relocations, are kept as
    # a bitmap rather than a record each: a hundredth of the bytes to read as the program starts and to hold after.
    # GNU ld marks the library as needing a loader that knows the form, which the mold of Debian 12 doesn't.
    target_link_options(${target} PRIVATE -fuse-ld=bfd LINKER:-z,pack-relative-relocs)
    orvane_publish_headers(${target} ${folder})
    add_dependencies(${target} OrvaneResources)
endfunction()

# orvane_plugin(<target> <module> <folder> [PRIVATE <third-party libraries>...])
#
# A library of the sources under `folder`, in the plugins/ folder of `module`, that the module loads by name when it
# first needs it, so that a program doesn't load what it reaches until then. It sees the module's headers, exports
# only what says so, and lies beside the module's library, as installed too. The module finds it by its file name,
# `ORVANE_PLUGIN_<target>`.
function(orvane_plugin target module folder)
    cmake_parse_arguments(PARSE_ARGV 3 plugin "" "" "PRIVATE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    add_library(${target} MODULE ${sources})
    target_link_libraries(${target} PRIVATE ${plugin_PRIVATE})
    target_include_directories(${target} PRIVATE $<TARGET_PROPERTY:${module},INTERFACE_INCLUDE_DIRECTORIES>)
    set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    if(NOT ORVANE_SANITIZERS)
        target_link_options(${target} PRIVATE LINKER:--no-undefined)
    endif()
    add_dependencies(${module} ${target})
    target_compile_definitions(${module} PRIVATE ORVANE_PLUGIN_${target}="$<TARGET_FILE_NAME:${target}>")
    install(TARGETS ${target} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
endfunction()

# orvane_header_module(<target> <folder> [USES <modules>...])
#
# A module that has nothing to compile.
function(orvane_header_module target folder)
    cmake_parse_arguments(PARSE_ARGV 2 module "" "" "USES")
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${module_USES})
    orvane_publish_headers(${target} ${folder})
endfunction()
