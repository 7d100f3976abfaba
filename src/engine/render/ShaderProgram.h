#pragma once

#include <string>

namespace tarrowind {

/// A linked GL program. Its samplers "uTexture0", "uTexture1" and so on read the units of those numbers.
class ShaderProgram {
public:
    /// The sources lack their version line. Throws `std::runtime_error` with the driver's log.
    ShaderProgram(const std::string& vertexSource, const std::string& fragmentSource);
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    void use() const;
    int uniform(const char* name) const;

private:
    unsigned _name;
};

} // namespace tarrowind
