#pragma once

#include <vector>

#include "engine/Math.h"

namespace wordfill {

// A frame's textured quads gathered into one vertex buffer and drawn with one draw call per run
// of quads that share a texture and a blending (opaque quads at full opacity need none). The canvas
// keeps its pixels between frames, so only what changed since the frame drawn last is drawn again:
// the rectangles of the quads that differ, each cleared and drawn over by every quad clipped to it
// (the same pixels a whole frame gives there). A frame of the very same quads draws nothing.
class QuadBatch {
  public:
    // Vertex attribute locations the program binds: position (canvas pixels), texture coordinate,
    // tint.
    static constexpr unsigned int kPosition = 0, kTexel = 1, kTint = 2;

    QuadBatch();
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    void Begin();
    // `texture`'s (u0, v0)–(u1, v1) over `where`, multiplied by `tint`; `opaque` when the texture has
    // no transparent texel; `newTexture` when its texture was made since the last frame drawn (an
    // id may be made again for other pixels).
    void Add(unsigned int texture, bool opaque, bool newTexture, const Rect& where, float u0, float v0,
             float u1, float v1, const Color& tint);
    // Draws onto a canvas of `width` × `height` whatever changed since the frame drawn last (all of
    // it when `whole`), the program bound and its screen set; clears to `background` first. False
    // when nothing changed.
    bool Draw(int width, int height, const Color& background, bool whole);

    int DrawCalls() const { return drawCalls_; }
    int Quads() const { return int(quads_.size()); }
    // The share of the canvas drawn again by the last frame drawn (1: all of it).
    float RedrawnShare() const { return redrawnShare_; }

  private:
    static constexpr size_t kFloatsPerVertex = 8;
    static constexpr size_t kFloatsPerQuad = kFloatsPerVertex * 4;
    struct Quad {
        unsigned int texture = 0;
        bool blend = true;
        bool newTexture = false;
        Rect where;
    };
    struct Box {
        int x0, y0, x1, y1;
    };
    bool SameQuad(size_t now, size_t before) const;
    std::vector<Box> Damage(int width, int height) const;
    void DrawRuns(const Box& clip);

    std::vector<float> vertices_, lastVertices_;
    std::vector<Quad> quads_, lastQuads_;
    unsigned int vertexArray_ = 0;
    unsigned int vertexBuffer_ = 0;
    unsigned int indexBuffer_ = 0;
    size_t indexedQuads_ = 0;
    size_t vertexBytes_ = 0;
    int drawCalls_ = 0;
    float redrawnShare_ = 1.0f;
};

}  // namespace wordfill
