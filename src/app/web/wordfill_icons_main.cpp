// Draws the web app's icons from the game's own art at build time: the logo emblem alone (the
// page's favicon and the small "any" icon), and the emblem on the game's sky filling the square
// for the icons a phone crops to its own shape (the large icon, maskable, and the iOS home
// screen, which shows no transparency). Run by node as part of the site build:
//   wordfill_icons.js FOLDER   writes FOLDER/icon-192.png, icon-maskable-512.png,
//                              apple-touch-icon.png and favicon-48.png
#include <cstdio>
#include <string>
#include <vector>

#include "engine/Picture.h"
#include "scene/GamePictures.h"
#include "scene/PictureDrawing.h"

#include "stb_image_write.h"

namespace wordfill {
namespace {

// The sky of the emblem's card, top to bottom (0xRRGGBB): the icons' background.
constexpr uint32_t kSkyTop = 0x7CC6FF;
constexpr uint32_t kSkyBottom = 0x5A7BF0;
// A maskable icon keeps what matters inside the middle 80 % (the safe zone of the format).
constexpr float kMaskableEmblemShare = 0.8f;
// The emblem fills more of an iOS icon, which is cut to a rounded square, not a circle.
constexpr float kAppleEmblemShare = 0.92f;

struct IconFile {
    const char* name;
    int size;
    bool onSky;
    float emblemShare;
};

constexpr IconFile kIcons[] = {
    {"icon-192.png", 192, false, 1.0f},
    {"icon-maskable-512.png", 512, true, kMaskableEmblemShare},
    {"apple-touch-icon.png", 180, true, kAppleEmblemShare},
    {"favicon-48.png", 48, false, 1.0f},
};

uint8_t Channel(uint32_t argb, int shift) {
    return uint8_t((argb >> shift) & 0xFF);
}

// Straight-alpha `source` over `target` at (x0, y0).
void Over(PixelImage& target, const PixelImage& source, int x0, int y0) {
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            const int tx = x0 + x, ty = y0 + y;
            if (tx < 0 || ty < 0 || tx >= target.width || ty >= target.height) continue;
            const uint32_t s = source.At(x, y);
            const uint32_t d = target.At(tx, ty);
            const float sa = float(Channel(s, 24)) / 255.0f, da = float(Channel(d, 24)) / 255.0f;
            const float a = sa + da * (1.0f - sa);
            if (a <= 0.0f) continue;
            uint32_t result = uint32_t(a * 255.0f + 0.5f) << 24;
            for (const int shift : {16, 8, 0}) {
                const float c = (float(Channel(s, shift)) * sa + float(Channel(d, shift)) * da * (1.0f - sa)) / a;
                result |= uint32_t(c + 0.5f) << shift;
            }
            target.At(tx, ty) = result;
        }
    }
}

PixelImage Sky(int size) {
    PixelImage sky(size, size);
    drawing::Painter painter(sky);
    const drawing::DrawRect all{0, 0, float(size), float(size)};
    painter.Fill(drawing::Path::Rectangle(all), drawing::Vertical(all, drawing::Hex(kSkyTop), drawing::Hex(kSkyBottom)));
    return sky;
}

bool WritePng(const std::string& path, const PixelImage& image) {
    std::vector<uint8_t> rgba(size_t(image.width) * size_t(image.height) * 4);
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        const uint32_t p = image.pixels[i];
        rgba[i * 4 + 0] = Channel(p, 16);
        rgba[i * 4 + 1] = Channel(p, 8);
        rgba[i * 4 + 2] = Channel(p, 0);
        rgba[i * 4 + 3] = Channel(p, 24);
    }
    return stbi_write_png(path.c_str(), image.width, image.height, 4, rgba.data(), image.width * 4) != 0;
}

}  // namespace
}  // namespace wordfill

int main(int argc, char** argv) {
    using namespace wordfill;
    if (argc != 2 || std::string(argv[1]).rfind("-", 0) == 0) {
        std::fprintf(stderr, "usage: wordfill_icons FOLDER (writes the web app's icons into FOLDER)\n");
        return argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h") ? 0 : 2;
    }
    const std::string folder = argv[1];
    const PicturePtr emblem = MakeGamePictures().logoEmblem;
    for (const IconFile& icon : kIcons) {
        const int emblemSize = int(float(icon.size) * icon.emblemShare + 0.5f);
        const PixelImage drawn = drawing::Render(*emblem, emblemSize, emblemSize);
        PixelImage image = icon.onSky ? Sky(icon.size) : PixelImage(icon.size, icon.size, 0);
        Over(image, drawn, (icon.size - emblemSize) / 2, (icon.size - emblemSize) / 2);
        const std::string path = folder + "/" + icon.name;
        if (!WritePng(path, image)) {
            std::fprintf(stderr, "wordfill_icons: could not write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
