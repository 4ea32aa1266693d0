#pragma once

#include <string>

namespace orvane {

/// The entry point of one stage. It is compiled when a pipeline is made from it.
struct MTLFunction {
    std::string source;
    std::string name;
};

/// The shaders of both stages in one GLSL ES 3.00 text, without a version line.
///
/// While a stage is compiled, `VERTEX_STAGE` or `FRAGMENT_STAGE` is defined and the chosen function is `main`. Vertex
/// bytes at index N are the two-float input at location N, and the texture at index N is the sampler `textureN`.
class MTLLibrary {
public:
    explicit MTLLibrary(std::string source) : source_(std::move(source)) {}

    MTLFunction makeFunction(std::string name) const { return {source_, std::move(name)}; }

private:
    std::string source_;
};

} // namespace orvane
