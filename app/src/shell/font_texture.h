// The font atlas on the GPU.
#pragma once

namespace veltrimar::shell {

// Gives the built font atlas to OpenGL as one 8-bit channel, drawn as white with that
// coverage as alpha, in place of the renderer backend's RGBA copy (four times the
// memory); with no texture swizzle in the context it keeps the backend's texture. The
// atlas's CPU pixels are freed either way. Call once the backend has its device objects
// and the fonts are built; the texture goes with the object, before the context does.
class FontTexture {
public:
    FontTexture();
    ~FontTexture();
    FontTexture(const FontTexture&) = delete;
    FontTexture& operator=(const FontTexture&) = delete;

private:
    unsigned int id_ = 0;  // ours; 0 when the backend's is used
};

}  // namespace veltrimar::shell
