/*
 * Compiles and links a vertex and a fragment shader into a GL program and ties its samplers to
 * texture units. A failure throws with the driver's log. A GL context must be current throughout,
 * also on destruction.
 */
#include "engine/render/ShaderProgram.h"

#include "engine/render/DrawList.h"

#include <GLES3/gl3.h>

#include <stdexcept>

namespace tarrowind {

namespace {

constexpr int SHADER_LOG_SIZE = 1024;

void attachShader(GLuint program, GLenum kind, const std::string& source)
{
    // GLSL wants the version line first, so a source passed in must not bring its own.
    const char* parts[] = {"#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n", source.c_str()};
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // It lives as long as its program.
    glDeleteShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char log[SHADER_LOG_SIZE] = "";
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        throw std::runtime_error(std::string("Cannot compile a shader: ") + log);
    }
}

} // namespace

ShaderProgram::ShaderProgram(const std::string& vertexSource, const std::string& fragmentSource)
    : _name(glCreateProgram())
{
    attachShader(_name, GL_VERTEX_SHADER, vertexSource);
    attachShader(_name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_name);

    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[SHADER_LOG_SIZE] = "";
        glGetProgramInfoLog(_name, sizeof log, nullptr, log);
        throw std::runtime_error(std::string("Cannot link a shader: ") + log);
    }

    // `glUniform1i` sets the program in use, hence this call first. The program remembers the
    // units, so `uTexture3` reads unit 3 from now on. A sampler it lacks has location -1, which GL
    // ignores.
    use();
    for (int unit = 0; unit < DrawList::MAX_TEXTURES; ++unit)
        glUniform1i(uniform(("uTexture" + std::to_string(unit)).c_str()), unit);
}

ShaderProgram::~ShaderProgram()
{
    glDeleteProgram(_name);
}

void ShaderProgram::use() const
{
    glUseProgram(_name);
}

int ShaderProgram::uniform(const char* name) const
{
    return glGetUniformLocation(_name, name);
}

} // namespace tarrowind
