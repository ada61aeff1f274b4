/*
 * Draws a scene as a series of tinted, textured quads with one shader program and one shared unit
 * square. The constructor builds the program, the square and a white texel; Render clears the
 * canvas, sets the state common to all quads, builds the draw list and walks it in order, so later
 * items cover earlier ones. Pictures and texts get their textures from two caches, whose EndFrame
 * closes each drawn frame. Every GL call acts on the current context, which must therefore be the
 * same from construction to destruction.
 */
#include "engine/BackendDrawing.h"
#include "engine/web/WebGlRenderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <optional>

#include "engine/OrthographicCamera.h"
#include "engine/Scene.h"
#include "platform/Log.h"

namespace wordfill {
namespace {

// Stretches the unit square over rect and turns pixels into clip space, negating y because clip
// space points up. On an 800 × 600 screen, pixel (400, 150) gives (0, -0.5) and, after the flip,
// (0, 0.5): centred, in the upper half.
constexpr const char* kVertexShader = R"(#version 300 es
in vec2 corner;
uniform vec4 rect;    // x, y, width, height in canvas pixels, top-left origin
uniform vec4 uv;      // u0, v0, u1, v1
uniform vec2 screen;  // canvas size in pixels
out vec2 texel;
void main() {
    vec2 pixel = rect.xy + corner * rect.zw;
    vec2 clip = pixel / screen * 2.0 - 1.0;
    gl_Position = vec4(clip.x, -clip.y, 0.0, 1.0);
    texel = mix(uv.xy, uv.zw, corner);
}
)";

constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
in vec2 texel;
uniform sampler2D picture;
uniform vec4 tint;
out vec4 colour;
void main() {
    colour = texture(picture, texel) * tint;
}
)";

// Returns 0 on failure after logging the reason and deleting the shader, so a caller has nothing
// to release then.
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

WebGlRenderer::WebGlRenderer(const std::string& regularFont, const std::string& boldFont)
    : texts_(regularFont, boldFont), particleDot_(MakeParticleDot()) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
    if (vertex && fragment) {
        program_ = glCreateProgram();
        glAttachShader(program_, vertex);
        glAttachShader(program_, fragment);
        // Attribute locations take effect at linking, so this must come before glLinkProgram. The
        // vertex array below relies on location 0.
        glBindAttribLocation(program_, 0, "corner");
        glLinkProgram(program_);
        GLint ok = 0;
        glGetProgramiv(program_, GL_LINK_STATUS, &ok);
        if (!ok) {
            Log("webgl: the shaders do not link");
            glDeleteProgram(program_);
            program_ = 0;
        }
    }
    // The program keeps attached shaders alive until it is deleted itself. These calls also
    // release the one shader that compiled when the other did not.
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
    if (!program_) return;
    rectLocation_ = glGetUniformLocation(program_, "rect");
    uvLocation_ = glGetUniformLocation(program_, "uv");
    screenLocation_ = glGetUniformLocation(program_, "screen");
    colorLocation_ = glGetUniformLocation(program_, "tint");
    // Top-left, top-right, bottom-left, bottom-right: the order in which a triangle strip of four
    // points covers the whole square.
    const float corners[] = {0, 0, 1, 0, 0, 1, 1, 1};
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    // The vertex array records this setup together with the buffer, so Render only has to bind the
    // array.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    const uint8_t texel[4] = {255, 255, 255, 255};
    // Sampling opaque white leaves the tint unchanged, so plain rectangles need no shader of their
    // own.
    white_ = UploadRgbaTexture(texel, 1, 1);
}

// After a failed program the names are still 0, hence the checks. The caches are members and are
// destroyed after this body.
WebGlRenderer::~WebGlRenderer() {
    DeleteTexture(white_);
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
    if (program_) glDeleteProgram(program_);
}

// Relies on Render having bound the program, the vertex array and texture unit 0. A flip swaps the
// two ends of a texture axis: with flipX, u runs from 1 to 0 while the rectangle stays where it
// is.
void WebGlRenderer::Quad(unsigned int texture, const Rect& where, const Color& color, bool flipX, bool flipY) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform4f(rectLocation_, where.x, where.y, where.width, where.height);
    glUniform4f(uvLocation_, flipX ? 1.0f : 0.0f, flipY ? 1.0f : 0.0f, flipX ? 0.0f : 1.0f, flipY ? 0.0f : 1.0f);
    glUniform4f(colorLocation_, color.r, color.g, color.b, color.a);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void WebGlRenderer::DrawPicture(const DrawItem& item, const PicturePtr& picture) {
    const std::optional<PicturePlacement> placement = PlacePicture(item, *picture, item.rect);
    if (!placement) return;
    // Asks for the placed size in pixels; the texture that comes back may differ from it, which
    // the check below takes into account.
    const GlTexture* texture = textures_.Get(*picture, placement->width, placement->height, item.source);
    if (!texture) return;
    // Made for this size, it is placed on whole pixels (copied 1:1, sharp).
    const bool madeForSize = texture->width == placement->width && texture->height == placement->height;
    // A texture of another size is stretched over the unrounded placement instead.
    const Rect rect =
        madeForSize ? SnapToPixels(placement->where, placement->width, placement->height) : placement->where;
    Quad(texture->id, rect, item.color, item.flipX, item.flipY);
}

void WebGlRenderer::DrawText(const DrawItem& item) {
    if (!item.text || item.text->empty()) return;
    const Rect& where = item.rect;
    WebTextStyle style;
    SetTextStyle(style, item, where, item.fontSizePixels);
    // The item's source is the cache key, so each source keeps one texture, replaced when its text
    // or style changes.
    const GlTexture* text = texts_.Get(item.source, *item.text, style);
    if (!text) return;
    // The quad is placed from the texture's real size, which is known only after rendering.
    Quad(text->id, PlaceText(where, text->width, text->height, item.fontSizePixels, style.fontPixels, item.alignment),
         item.color, false, false);
}

void WebGlRenderer::Render(const Scene& scene, int outputWidth, int outputHeight) {
    glViewport(0, 0, outputWidth, outputHeight);
    const OrthographicCamera* camera = scene.MainCamera();
    Color background = camera ? camera->backgroundColor : Color::Black();
    glClearColor(background.r, background.g, background.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // The clear has already happened, so without a program the canvas still shows the background
    // colour.
    if (!program_) return;
    glUseProgram(program_);
    glBindVertexArray(vertexArray_);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_BLEND);
    // Straight alpha; the canvas itself stays opaque.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    // Draw-list rectangles are in screen pixels; the canvas normally has exactly that size.
    glUniform2f(screenLocation_, float(std::max(1, scene.ScreenWidth())), float(std::max(1, scene.ScreenHeight())));
    BuildDrawList(scene, camera, items_);
    lastItems_ = int(items_.size());
    for (const DrawItem& item : items_) {
        switch (item.kind) {
            case DrawItem::Kind::Sprite:
            case DrawItem::Kind::Image:
                if (!item.picture) {
                    // Without a picture the item is a plain rectangle in its own colour.
                    Quad(white_.id, item.rect, item.color, false, false);
                } else {
                    DrawPicture(item, item.picture);
                }
                break;
            case DrawItem::Kind::Particle:
                // A particle without a picture falls back on the shared dot, not on a rectangle.
                DrawPicture(item, item.picture ? item.picture : particleDot_);
                break;
            case DrawItem::Kind::Text:
                DrawText(item);
                break;
        }
    }
    // Ending the frame can delete textures that have long gone unused, so it waits until the last
    // quad has been drawn.
    textures_.EndFrame();
    texts_.EndFrame();
}

}  // namespace wordfill
