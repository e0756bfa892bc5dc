#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <string>
#include <string_view>

namespace engine {

// What a shader has to do. Each combination is a program of its own, because a software rasteriser pays for every
// branch at every pixel.
struct ShaderFeatures {
    bool mesh = false;
    bool textured = false;
    bool skinned = false;
    bool lit = false;
    bool pointLights = false;
    bool outline = false;

    auto operator<=>(const ShaderFeatures&) const = default;
};

class Shader {
public:
    explicit Shader(const ShaderFeatures& features);
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;
    ~Shader() { glDeleteProgram(mProgram); }

    void Use() const { glUseProgram(mProgram); }
    // `name` is a literal. A uniform that this combination lacks answers -1, which OpenGL ignores.
    GLint Uniform(const char* name);

private:
    GLuint mProgram;
    std::map<const char*, GLint> mUniforms;
};

}  // namespace engine
