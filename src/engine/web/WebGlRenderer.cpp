/*
 * Draws a scene onto the WebGL canvas and gets its textures ready between frames. Render turns the
 * scene into a draw list, finds a texture for each item in textures_ or texts_, adds it to batch_
 * as a quad and lets the batch repaint what changed. PrepareAhead asks for the sizes the resting
 * look will need, and DoIdleWork makes them within a time budget, so that later frames find them
 * in the same two caches.
 */
#include "engine/web/WebGlRenderer.h"

#include <GLES3/gl3.h>
#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

#include "engine/BackendDrawing.h"
#include "engine/GameObject.h"
#include "engine/OrthographicCamera.h"
#include "engine/Scene.h"
#include "platform/Log.h"

namespace wordfill {
namespace {

// The resting look is looked at again this often for texts set without the tree changing (a
// caption set for the next level).
constexpr int kAheadEveryFrames = 10;
// A picture as large as the screen is shown for long when it is shown at all (a background);
// prepared ahead for nothing, it would cost more memory than its frame saves.
constexpr float kLargestAheadShare = 0.75f;

// Maps canvas pixels to clip space, turning y over because clip space points up: on an 800 × 600
// screen, (0, 0) becomes (-1, 1) and (800, 600) becomes (1, -1).
constexpr const char* kVertexShader = R"(#version 300 es
in vec2 position;      // canvas pixels, top-left origin
in vec2 uv;
in vec4 colour;
uniform vec2 screen;  // canvas size in pixels
out vec2 texel;
out vec4 tint;
void main() {
    vec2 clip = position / screen * 2.0 - 1.0;
    gl_Position = vec4(clip.x, -clip.y, 0.0, 1.0);
    texel = uv;
    tint = colour;
}
)";

// The product stays in straight alpha, which the blend function set in Render expects.
constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
in vec2 texel;
in vec4 tint;
uniform sampler2D picture;
out vec4 colour;
void main() {
    colour = texture(picture, texel) * tint;
}
)";

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log(std::string("webgl: shader does not compile: ") + log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

// A shader that fails to compile or link leaves program_ at 0; Render then only clears the canvas,
// and PrepareBeforeFirstFrame returns at once.
WebGlRenderer::WebGlRenderer(const std::string& regularFont, const std::string& boldFont)
    : texts_(regularFont, boldFont), particleDot_(MakeParticleDot()) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
    if (vertex && fragment) {
        program_ = glCreateProgram();
        glAttachShader(program_, vertex);
        glAttachShader(program_, fragment);
        // Attribute locations take effect at the next link, so they are bound before it; they must
        // match the ones QuadBatch's constructor enables.
        glBindAttribLocation(program_, QuadBatch::kPosition, "position");
        glBindAttribLocation(program_, QuadBatch::kTexel, "uv");
        glBindAttribLocation(program_, QuadBatch::kTint, "colour");
        glLinkProgram(program_);
        GLint ok = 0;
        glGetProgramiv(program_, GL_LINK_STATUS, &ok);
        if (!ok) {
            Log("webgl: the shaders do not link");
            glDeleteProgram(program_);
            program_ = 0;
        }
    }
    // Shaders attached to a program live on until it is deleted, so only the handles are given up
    // here.
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
    if (!program_) return;
    screenLocation_ = glGetUniformLocation(program_, "screen");
    // Used for items without a picture: white times the tint is the tint itself, so plain
    // rectangles go through the same shader and batch.
    const uint8_t texel[4] = {255, 255, 255, 255};
    white_ = UploadRgbaTexture(texel, 1, 1, true);
}

WebGlRenderer::~WebGlRenderer() {
    DeleteTexture(white_);
    if (program_) glDeleteProgram(program_);
}

// Flipping swaps the texture coordinates of opposite edges: with flipX, u runs from 1 on the left
// to 0 on the right, and the rectangle stays where it is.
void WebGlRenderer::AddQuad(const GlTexture& texture, const Rect& where, const Color& color, bool flipX,
                            bool flipY) {
    batch_.Add(texture.id, texture.opaque, IsNewTexture(texture.id), where, flipX ? 1.0f : 0.0f,
               flipY ? 1.0f : 0.0f, flipX ? 0.0f : 1.0f, flipY ? 0.0f : 1.0f, color);
}

void WebGlRenderer::DrawPicture(const DrawItem& item, const PicturePtr& picture) {
    const std::optional<PicturePlacement> placement = PlacePicture(item, *picture, item.rect);
    if (!placement) return;
    const GlTexture* texture = textures_.Get(picture, placement->width, placement->height, item.source,
                                             item.kind == DrawItem::Kind::Particle);
    if (!texture) return;
    // Made for this size, it is placed on whole pixels (copied 1:1, sharp).
    const bool madeForSize = texture->width == placement->width && texture->height == placement->height;
    // A texture of another size may stand in until the exact one is ready; it is stretched over
    // the unrounded rectangle instead.
    const Rect rect =
        madeForSize ? SnapToPixels(placement->where, placement->width, placement->height) : placement->where;
    AddQuad(*texture, rect, item.color, item.flipX, item.flipY);
}

void WebGlRenderer::DrawText(const DrawItem& item) {
    if (!item.text || item.text->empty()) return;
    const Rect& where = item.rect;
    // The style has to be built just as PrepareAhead builds it, or texts prepared in idle time
    // would not match what is asked for here.
    WebTextStyle style;
    SetTextStyle(style, item, where, item.fontSizePixels);
    const GlTexture* text = texts_.Get(item.source, *item.text, style);
    if (!text) return;
    AddQuad(
        *text,
        PlaceText(where, text->width, text->height, item.fontSizePixels, style.fontPixels, item.alignment),
        item.color, false, false);
}

// Makes a full pass when the scene object or its tree version changes, and otherwise on every
// tenth call: the counter stands at 1 to 9 on the calls that return early.
void WebGlRenderer::PrepareAhead(const Scene& scene) {
    ++framesSinceAhead_;
    if (aheadScene_ == &scene && aheadTreeVersion_ == scene.TreeVersion() &&
        framesSinceAhead_ < kAheadEveryFrames) {
        return;
    }
    framesSinceAhead_ = 0;
    aheadScene_ = &scene;
    aheadTreeVersion_ = scene.TreeVersion();
    const float screenPixels = float(scene.ScreenWidth()) * float(scene.ScreenHeight());
    const std::vector<DrawItem> rest = BuildRestLookInDrawingAheadOrder(scene, scene.MainCamera());
    for (const DrawItem& item : rest) {
        if (item.kind == DrawItem::Kind::Text) {
            if (!item.text || item.text->empty()) continue;
            WebTextStyle style;
            SetTextStyle(style, item, item.rect, item.fontSizePixels);
            texts_.PrepareAhead(item.source, *item.text, style);
            continue;
        }
        // Matches Render, which draws a particle without a picture as particleDot_; other items
        // without one use white_ and need nothing prepared.
        const PicturePtr& picture =
            item.kind == DrawItem::Kind::Particle && !item.picture ? particleDot_ : item.picture;
        if (!picture) continue;
        const std::optional<PicturePlacement> placement = PlacePicture(item, *picture, item.rect);
        // On an 800 × 600 screen the limit is 360000 pixels: 800 × 400 is prepared, while 600 ×
        // 600 reaches the limit and is not.
        if (!placement ||
            float(placement->width) * float(placement->height) >= kLargestAheadShare * screenPixels) {
            continue;
        }
        textures_.PrepareAhead(picture, placement->width, placement->height);
    }
}

void WebGlRenderer::PrepareBeforeFirstFrame(const Scene& scene, double milliseconds) {
    if (!program_) return;
    const double start = emscripten_get_now();
    PrepareAhead(scene);
    // Only texts are worked on here; the pictures asked for are left to DoIdleWork. Texts get at
    // least 0.5 ms, even when PrepareAhead took 25 ms of a budget of 20.
    texts_.DoIdleWork(std::max(0.5, milliseconds - (emscripten_get_now() - start)));
}

bool WebGlRenderer::DoIdleWork(double milliseconds) {
    const double start = emscripten_get_now();
    // Texts first: they are small and many a menu waits on one.
    texts_.DoIdleWork(milliseconds);
    // Pictures get only what the texts left over: of 8 ms with 3 used, 5 remain.
    const double left = milliseconds - (emscripten_get_now() - start);
    if (left > 0.0) textures_.DoIdleWork(left);
    return HasIdleWork();
}

WebRenderCounts WebGlRenderer::Counts() const {
    WebRenderCounts counts;
    counts.framesDrawn = framesDrawn_;
    counts.framesUnchanged = framesUnchanged_;
    counts.picturesInFrame = textures_.RasterisedInFrame();
    counts.picturesAhead = textures_.RasterisedAhead();
    counts.particlesInFrame = textures_.ParticlesInFrame();
    counts.picturesFromCache = textures_.PictureCacheCounts().loaded;
    counts.picturesCacheRefused = textures_.PictureCacheCounts().refused;
    counts.picturesCacheSaved = textures_.PictureCacheCounts().saved;
    counts.textsInFrame = texts_.RenderedInFrame();
    counts.textsAhead = texts_.RenderedAhead();
    // Draw calls and the redrawn share belong to the frame drawn last, as an unchanged frame
    // leaves them alone; the quad count is that of the latest batch.
    counts.drawCalls = batch_.DrawCalls();
    counts.quads = batch_.Quads();
    counts.redrawnShare = batch_.RedrawnShare();
    counts.partialFramesChecked = partialFramesChecked_;
    counts.partialFramePixelsDiffering = partialFramePixelsDiffering_;
    return counts;
}

// Returns true when the canvas was painted, false when it already showed this frame. canvasKept
// tells whether the canvas still holds the last frame's pixels; without them a partial repaint
// would have nothing to build on.
bool WebGlRenderer::Render(const Scene& scene, int outputWidth, int outputHeight, bool canvasKept) {
    const OrthographicCamera* camera = scene.MainCamera();
    const Color background = camera ? camera->backgroundColor : Color::Black();
    if (!program_) {
        glViewport(0, 0, outputWidth, outputHeight);
        glClearColor(background.r, background.g, background.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        return true;
    }
    BuildDrawList(scene, camera, items_);
    lastItems_ = int(items_.size());
    batch_.Begin();
    for (const DrawItem& item : items_) {
        switch (item.kind) {
            case DrawItem::Kind::Sprite:
            case DrawItem::Kind::Image:
                if (!item.picture) {
                    AddQuad(white_, item.rect, item.color, false, false);
                } else {
                    DrawPicture(item, item.picture);
                }
                break;
            case DrawItem::Kind::Particle:
                DrawPicture(item, item.picture ? item.picture : particleDot_);
                break;
            case DrawItem::Kind::Text:
                DrawText(item);
                break;
        }
    }
    PrepareAhead(scene);
    textures_.EndFrame();
    texts_.EndFrame();
    // The canvas keeps what it shows until it is drawn again: only what changed is drawn.
    const bool whole = !canvasKept || lastWidth_ != outputWidth || lastHeight_ != outputHeight ||
                       scene.ScreenWidth() != outputWidth || scene.ScreenHeight() != outputHeight ||
                       std::memcmp(&lastBackground_, &background, sizeof background) != 0;
    glViewport(0, 0, outputWidth, outputHeight);
    glUseProgram(program_);
    // DrawRuns binds each texture to the active unit, and the picture sampler keeps its default
    // value, unit 0.
    glActiveTexture(GL_TEXTURE0);
    // Straight alpha; the canvas itself stays opaque.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    // Draw-list rectangles are in screen pixels; the canvas normally has exactly that size.
    glUniform2f(screenLocation_, float(std::max(1, scene.ScreenWidth())),
                float(std::max(1, scene.ScreenHeight())));
    const bool drawn = batch_.Draw(outputWidth, outputHeight, background, whole);
    if (drawn && !whole && checkPartial_ && batch_.RedrawnShare() < 1.0f) {
        // Runs once, on the first partly redrawn frame while checkPartial_ is set: the canvas is
        // read back, the same batch is drawn whole, and the two results are compared pixel by
        // pixel. Reading back waits for the GPU, too slow for every frame.
        checkPartial_ = false;
        const size_t bytes = size_t(outputWidth) * size_t(outputHeight) * 4;
        std::vector<uint8_t> partial(bytes), full(bytes);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, outputWidth, outputHeight, GL_RGBA, GL_UNSIGNED_BYTE, partial.data());
        // After this second draw the batch reports a redrawn share of 1 for this frame.
        batch_.Draw(outputWidth, outputHeight, background, true);
        glReadPixels(0, 0, outputWidth, outputHeight, GL_RGBA, GL_UNSIGNED_BYTE, full.data());
        ++partialFramesChecked_;
        for (size_t i = 0; i < bytes; i += 4) {
            if (std::memcmp(&partial[i], &full[i], 4) != 0) ++partialFramePixelsDiffering_;
        }
    }
    // The quads have copied their new-texture flags by now; forgetting before they were added
    // would let a reused id pass for the old picture.
    ForgetNewTextures();
    if (!drawn) {
        ++framesUnchanged_;
        return false;
    }
    // The batch compares quads alone, so Render has to notice a changed size or background itself.
    // A frame that drew nothing was not whole, so these already hold its values.
    lastWidth_ = outputWidth;
    lastHeight_ = outputHeight;
    lastBackground_ = background;
    ++framesDrawn_;
    return true;
}

}  // namespace wordfill
