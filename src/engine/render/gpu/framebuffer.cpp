/*
 * Holds a texture to draw into, with an optional multisampled buffer in front of it. Bind chooses
 * where drawing goes, Resolve brings the result into the texture, and Read and Present take it
 * from there. These calls leave their own framebuffers bound, so Bind must come again before more
 * drawing.
 */
#include "engine/render/gpu/framebuffer.h"

#include <algorithm>

#include "engine/base/failure.h"

namespace engine {
namespace {

constexpr int SMOOTH_SAMPLES = 4;  // every OpenGL ES 3.0 device has these

}  // namespace

Framebuffer::Framebuffer(int width, int height, bool smoothEdges) : mWidth(width), mHeight(height) {
    glGenTextures(1, &mTexture);
    glBindTexture(GL_TEXTURE_2D, mTexture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &mResolved);
    glBindFramebuffer(GL_FRAMEBUFFER, mResolved);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mTexture, 0);
    // New storage has undefined contents, so the texture starts out as transparent black.
    glClearColor(0.f, 0.f, 0.f, 0.f);
    glClear(GL_COLOR_BUFFER_BIT);

    if (smoothEdges) {
        glGenFramebuffers(1, &mMultisampled);
        glBindFramebuffer(GL_FRAMEBUFFER, mMultisampled);
        mColor = AddRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, SMOOTH_SAMPLES);
    }
    // Attaches to the framebuffer bound last: the multisampled one if it was made, else the
    // texture's. Its sample count must equal the colour buffer's, or the framebuffer is
    // incomplete.
    mDepth = AddRenderbuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, smoothEdges ? SMOOTH_SAMPLES : 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Fail("the graphics driver cannot draw a picture of " + std::to_string(width) + "x" + std::to_string(height));
    }
}

// OpenGL ignores the name 0, so buffers that were not made need no test.
Framebuffer::~Framebuffer() {
    glDeleteFramebuffers(1, &mResolved);
    glDeleteFramebuffers(1, &mMultisampled);
    glDeleteRenderbuffers(1, &mColor);
    glDeleteRenderbuffers(1, &mDepth);
    glDeleteTextures(1, &mTexture);
}

void Framebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, mMultisampled ? mMultisampled : mResolved);
    glViewport(0, 0, mWidth, mHeight);
}

void Framebuffer::Resolve() const {
    // Without smooth edges the drawing went straight into the texture, and there is nothing to
    // copy.
    if (mMultisampled) CopyTo(mMultisampled, mResolved, 0, 0);
}

Pixels Framebuffer::Read() const {
    Pixels pixels(mWidth, mHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, mResolved);
    glReadPixels(0, 0, mWidth, mHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.colors.data());
    // OpenGL hands over the bottom row first, so rows trade places: of 5 rows, 0 with 4 and 1 with
    // 3, while 2 stays.
    for (int y = 0; y < mHeight / 2; ++y) {
        std::swap_ranges(&pixels.At(0, y), &pixels.At(0, y) + mWidth, &pixels.At(0, mHeight - 1 - y));
    }
    return pixels;
}

void Framebuffer::Present(int x, int y) const {
    // Framebuffer 0 is the window. The clear colours whatever the picture does not cover.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(0.04f, 0.05f, 0.1f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    CopyTo(mResolved, 0, x, y);
}

GLuint Framebuffer::AddRenderbuffer(GLenum attachment, GLenum format, int samples) const {
    GLuint name = 0;
    glGenRenderbuffers(1, &name);
    glBindRenderbuffer(GL_RENDERBUFFER, name);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, mWidth, mHeight);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, name);
    return name;
}

void Framebuffer::CopyTo(GLuint from, GLuint to, int x, int y) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // OpenGL ES refuses to copy from a multisampled buffer to a shifted rectangle. Resolve
    // therefore copies to (0, 0), and Present moves the resolved picture.
    glBlitFramebuffer(0, 0, mWidth, mHeight, x, y, x + mWidth, y + mHeight, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace engine
