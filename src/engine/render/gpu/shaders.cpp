/*
 * Compiles shader variants from a few shared sources, with features switched by definitions put
 * before the text. The mesh vertex shader poses, lights and tints each vertex, or for an outline
 * pushes it outwards on screen by a number of pixels; the flat one takes vertices that are already
 * in the world. Both feed the same fragment shader through vColor and vUv. A new feature needs its
 * definition in Preamble as well as its place in ShaderFeatures.
 */
#include "engine/render/gpu/shaders.h"

#include <array>

#include "engine/base/failure.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

// Facets are flat, so all lighting is done once a vertex. Colours leave with their alpha multiplied in.
constexpr const char* MESH_VERTEX = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 normal;
layout(location = 4) in vec2 boneAndGlow;
layout(location = 5) in vec3 outlineNormal;
uniform mat4 worldToClip;
uniform mat4x3 pose[SKINNED == 1 ? MAX_BONES : 1];
uniform vec4 uvScaleAndOffset, tint, flash, pointPlaces[MAX_POINT_LIGHTS];
uniform vec3 emission, viewForward, sunDirection, sun, sky, ground, pointColors[MAX_POINT_LIGHTS];
uniform vec2 viewSize;
uniform float frontFill, outlinePixels;
out vec4 vColor;
out vec2 vUv;

vec3 Shade(vec3 world, vec3 facing) {
    float front = max(-dot(facing, viewForward), 0.0) * (1.0 - facing.y * facing.y);
    vec3 light = mix(ground, sky, facing.y * 0.5 + 0.5) + sun * max(-dot(facing, sunDirection), 0.0) + front * frontFill;
#if POINT_LIGHTS
    for (int i = 0; i < MAX_POINT_LIGHTS; ++i) {
        vec3 toLight = pointPlaces[i].xyz - world;
        float away = length(toLight) + 0.001;
        float reach = max(1.0 - away * pointPlaces[i].w, 0.0);
        light += pointColors[i] * reach * reach * (dot(facing, toLight) / away * 0.4 + 0.6);
    }
#endif
    return light;
}

void main() {
    mat4x3 bone = pose[SKINNED == 1 ? int(boneAndGlow.x) : 0];
    vec3 world = bone * vec4(position, 1.0);
    gl_Position = worldToClip * vec4(world, 1.0);
    vUv = uv * uvScaleAndOffset.xy + uvScaleAndOffset.zw;
#if OUTLINE
    vec3 outward = normalize(mat3(bone) * (outlineNormal == vec3(0.0) ? normal : outlineNormal));
    vec2 onScreen = (worldToClip * vec4(outward, 0.0)).xy * viewSize;
    gl_Position.xy += onScreen / (length(onScreen) + 0.001) * outlinePixels * 2.0 / viewSize * gl_Position.w;
    vColor = tint;
#else
    vColor = color * tint;
#if LIT
    vColor.rgb *= mix(Shade(world, normalize(mat3(bone) * normal)), vec3(1.0), boneAndGlow.y / 255.0);
#endif
    vColor.rgb = mix(vColor.rgb + emission, flash.rgb, flash.a);
#endif
    vColor.rgb = min(vColor.rgb, 1.0) * vColor.a;
})";

// Positions come in world space and colours are final, so there is no pose and no lighting. Alpha
// is multiplied in here, as the mesh shader does in its last line.
constexpr const char* FLAT_VERTEX = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 worldToClip;
uniform vec4 uvScaleAndOffset;
out vec4 vColor;
out vec2 vUv;

void main() {
    gl_Position = worldToClip * vec4(position, 1.0);
    vUv = uv * uvScaleAndOffset.xy + uvScaleAndOffset.zw;
    vColor = vec4(color.rgb * color.a, color.a);
})";

// One source serves both vertex shaders, so the names and types of its inputs must match their
// outputs. The product has alpha multiplied in when the texture's colours have it too. Without a
// texture vUv is not read, which linking allows.
constexpr const char* FRAGMENT = R"(
uniform sampler2D image;
in vec4 vColor;
out vec4 pixel;
#if TEXTURED
in vec2 vUv;
#endif

void main() {
#if TEXTURED
    pixel = vColor * texture(image, vUv);
#else
    pixel = vColor;
#endif
})";

// Must stand first in the source, because the version line may have nothing before it. Flags
// become 0 or 1, and are defined even when off, since GLSL ES does not accept an undefined name in
// #if. The precision line is needed by the fragment stage, which has no default for floats. The
// array sizes come from the same constants that the painter fills its arrays by.
std::string Preamble(const ShaderFeatures& features) {
    const auto define = [](const std::string& name, auto value) {
        return "#define " + name + " " + std::to_string(value) + "\n";
    };
    return "#version 300 es\nprecision highp float;\n" + define("TEXTURED", features.textured) +
           define("SKINNED", features.skinned) + define("LIT", features.lit) +
           define("POINT_LIGHTS", features.pointLights) + define("OUTLINE", features.outline) +
           define("MAX_BONES", Mesh::MAX_BONES) + define("MAX_POINT_LIGHTS", Lighting::MAX_POINT_LIGHTS);
}

// Shader and program logs are read by functions of one signature, so `read` takes either. A longer
// log is cut to 2047 characters and a terminator.
std::string LogOf(GLuint name, decltype(&glGetShaderInfoLog) read) {
    std::array<char, 2048> log{};
    read(name, log.size(), nullptr, log.data());
    return log.data();
}

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) Fail("the graphics driver rejects a shader: " + LogOf(shader, glGetShaderInfoLog));
    glAttachShader(program, shader);
    // An attached shader is merely marked here; the driver keeps it for as long as the program
    // holds it.
    glDeleteShader(shader);
}

}  // namespace

// Both stages get the same preamble, so that they agree on the features. Errors in one stage show
// up in Attach, while mismatches between the two show up when linking.
Shader::Shader(const ShaderFeatures& features) : mProgram(glCreateProgram()) {
    const std::string preamble = Preamble(features);
    Attach(mProgram, GL_VERTEX_SHADER, preamble + (features.mesh ? MESH_VERTEX : FLAT_VERTEX));
    Attach(mProgram, GL_FRAGMENT_SHADER, preamble + FRAGMENT);
    glLinkProgram(mProgram);
    GLint linked = 0;
    glGetProgramiv(mProgram, GL_LINK_STATUS, &linked);
    if (!linked) Fail("the graphics driver rejects a program: " + LogOf(mProgram, glGetProgramInfoLog));
}

// Asks the driver once for each name and remembers the answer. A uniform that this variant lacks
// gives -1, which is remembered as well and which OpenGL ignores when it is set, so the painter
// can set `flash` on an outline without asking whether it exists.
GLint Shader::Uniform(const char* name) {
    const auto [entry, isNew] = mUniforms.try_emplace(name);
    if (isNew) entry->second = glGetUniformLocation(mProgram, name);
    return entry->second;
}

}  // namespace engine
