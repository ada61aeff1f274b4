/*
 * Creates and deletes GL textures and converts pixels into the byte order they are uploaded in.
 * Both public uploads go through one helper, which also notes the new id in a list shared by all
 * callers; ids gather there until ForgetNewTextures empties it.
 */
#include "engine/web/GlTexture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <vector>

namespace wordfill {
namespace {
std::vector<unsigned int> newTextures;
}  // namespace

bool IsNewTexture(unsigned int id) {
    return std::find(newTextures.begin(), newTextures.end(), id) != newTextures.end();
}
void NoteNewTexture(unsigned int id) {
    newTextures.push_back(id);
}
void ForgetNewTextures() {
    newTextures.clear();
}

namespace {
GlTexture UploadTexture(const uint8_t* pixels, int width, int height, bool rgb, bool opaque) {
    GlTexture texture;
    glGenTextures(1, &texture.id);
    if (texture.id == 0) return texture;
    NoteNewTexture(texture.id);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    // Rows are packed: 3 RGB texels take 9 bytes, where the default alignment of 4 would step 12.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, rgb ? GL_RGB8 : GL_RGBA8, width, height, 0, rgb ? GL_RGB : GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels);
    // The default minifying filter needs mipmaps, and none are made here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    texture.width = width;
    texture.height = height;
    texture.opaque = opaque;
    return texture;
}
}  // namespace

GlTexture UploadRgbaTexture(const uint8_t* rgba, int width, int height, bool opaque) {
    return UploadTexture(rgba, width, height, false, opaque);
}

GlTexture UploadRgbTexture(const uint8_t* rgb, int width, int height) {
    return UploadTexture(rgb, width, height, true, true);
}

// The handle is reset to id 0, so deleting it again does nothing.
void DeleteTexture(GlTexture& texture) {
    if (texture.id != 0) glDeleteTextures(1, &texture.id);
    texture = {};
}

void ArgbToRgba(const uint32_t* argb, size_t count, uint8_t* rgba, bool& opaque) {
    // One alpha below 255 clears a bit for good: 0xff & 0x80 leaves 0x80. With a count of 0 the
    // result is opaque.
    uint32_t allAlpha = 0xff;
    for (size_t i = 0; i < count; ++i) {
        const uint32_t p = argb[i];
        rgba[i * 4 + 0] = uint8_t(p >> 16);
        rgba[i * 4 + 1] = uint8_t(p >> 8);
        rgba[i * 4 + 2] = uint8_t(p);
        rgba[i * 4 + 3] = uint8_t(p >> 24);
        allAlpha &= p >> 24;
    }
    opaque = allAlpha == 0xff;
}

// The buffers must not overlap: in place, the first pixel's 255 would overwrite the second's red
// before it is read.
void RgbToRgba(const uint8_t* rgb, size_t count, uint8_t* rgba) {
    for (size_t i = 0; i < count; ++i) {
        rgba[i * 4 + 0] = rgb[i * 3 + 0];
        rgba[i * 4 + 1] = rgb[i * 3 + 1];
        rgba[i * 4 + 2] = rgb[i * 3 + 2];
        rgba[i * 4 + 3] = 0xff;
    }
}

}  // namespace wordfill
