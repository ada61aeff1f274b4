#pragma once

#include <cstddef>
#include <cstdint>

namespace wordfill {

// A WebGL texture and its pixel size; `opaque` when every texel is fully opaque (drawn without
// blending then).
struct GlTexture {
    unsigned int id = 0;
    int width = 0;
    int height = 0;
    bool opaque = false;
};

// Uploads RGBA pixels (straight alpha, rows top to bottom) as a linear-filtered texture; an id of
// 0 when the context refuses. `rgba` may be null: the texture's storage is made, its pixels left
// for TextureUploads.
GlTexture UploadRgbaTexture(const uint8_t* rgba, int width, int height, bool opaque = false);
// The same for an opaque picture's RGB bytes (rows packed, no padding): sampled, every alpha is 1.
GlTexture UploadRgbTexture(const uint8_t* rgb, int width, int height);
void DeleteTexture(GlTexture& texture);
// Whether the texture of that id was made (or filled) since ForgetNewTextures: WebGL may give a
// deleted texture's id to a new one, so a quad of the same id may show other pixels.
bool IsNewTexture(unsigned int id);
void NoteNewTexture(unsigned int id);
void ForgetNewTextures();

// 0xAARRGGBB words to the R, G, B, A bytes WebGL takes; `opaque` tells whether every alpha is 255.
void ArgbToRgba(const uint32_t* argb, size_t count, uint8_t* rgba, bool& opaque);
// R, G, B bytes to R, G, B, 255.
void RgbToRgba(const uint8_t* rgb, size_t count, uint8_t* rgba);

}  // namespace wordfill
