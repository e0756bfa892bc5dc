#pragma once

#include <GLES3/gl3.h>

#include "engine/render/pixels.h"

namespace engine {

// Somewhere to draw, with depth and stencil, whose result is a texture.
class Framebuffer {
public:
    Framebuffer(int width, int height, bool smoothEdges);
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;
    ~Framebuffer();

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    GLuint TextureName() const { return mTexture; }

    void Bind() const;
    // Ends the drawing; the texture and the two readers below hold the picture only after this.
    void Resolve() const;
    Pixels Read() const;
    // Copies the picture to the window, with its bottom left corner at (x, y).
    void Present(int x, int y) const;

private:
    GLuint AddRenderbuffer(GLenum attachment, GLenum format, int samples) const;
    void CopyTo(GLuint from, GLuint to, int x, int y) const;

    int mWidth;
    int mHeight;
    GLuint mTexture = 0;
    GLuint mResolved = 0;
    GLuint mMultisampled = 0;
    GLuint mColor = 0;
    GLuint mDepth = 0;
};

}  // namespace engine
