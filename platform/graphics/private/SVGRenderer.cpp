#include "platform/graphics/private/SVGRenderer.h"

#include "platform/core/Diagnostics.h"

#include <dlfcn.h>

#include <filesystem>
#include <string>

namespace orvane {
namespace {

/// Loaded once, with the first picture, and never unloaded: the pictures it made may outlive any one caller. A program
/// that shows no SVG never loads it.
ParseSVG* loadParser() {
    // The library lies beside this one, in the build as installed. Its path is spelled out, as the loader would search
    // the path of whoever called it, and a sanitizer's runtime calls it in our stead.
    Dl_info self{};
    if (!dladdr(reinterpret_cast<void*>(&loadParser), &self) || !self.dli_fname)
        fatalError("Can't find the graphics library's own file");
    const std::string path = std::filesystem::path(self.dli_fname).replace_filename(ORVANE_PLUGIN_OrvaneSVG).string();
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        fatalError(std::string("Can't load the SVG renderer: ") + dlerror());
    auto* parse = reinterpret_cast<ParseSVG*>(dlsym(library, parseSVGSymbol));
    if (!parse)
        fatalError(std::string("The SVG renderer lacks ") + parseSVGSymbol);
    return parse;
}

} // namespace

std::unique_ptr<SVGRenderer> SVGRenderer::parse(const QByteArray& source) {
    static ParseSVG* const parser = loadParser();
    return std::unique_ptr<SVGRenderer>(parser(source));
}

} // namespace orvane
