/*
 * Turns a frame's quads into vertices, compares them with those of the frame drawn last and
 * repaints only the boxes where the two differ. A frame goes through Begin, then Add in painting
 * order, then Draw, which gets the boxes from Damage and has DrawRuns paint each under a scissor.
 * Quad i owns the 32 floats from i * 32 in the vertex list beside it. The last lists change only
 * when Draw paints, so they describe what the canvas shows.
 */
#include "engine/web/QuadBatch.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace wordfill {
namespace {
// More changed rectangles than this are drawn as the one box around them all.
constexpr size_t kMostDamageBoxes = 4;
}  // namespace

// The vertex array records the attribute layout and the index buffer binding, so binding it in
// Draw brings both back. Each vertex is 8 floats: x, y, u, v, then the tint's r, g, b, a from byte
// 16.
QuadBatch::QuadBatch() {
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    const GLsizei stride = GLsizei(kFloatsPerVertex * sizeof(float));
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(kTexel);
    glVertexAttribPointer(kTexel, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(kTint);
    glVertexAttribPointer(kTint, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(4 * sizeof(float)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBindVertexArray(0);
}

QuadBatch::~QuadBatch() {
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
}

void QuadBatch::Begin() {
    vertices_.clear();
    quads_.clear();
}

void QuadBatch::Add(unsigned int texture, bool opaque, bool newTexture, const Rect& where, float u0, float v0,
                    float u1, float v1, const Color& tint) {
    quads_.push_back(Quad{texture, !(opaque && tint.a >= 1.0f), newTexture, where});
    const float x0 = where.x, y0 = where.y, x1 = where.x + where.width, y1 = where.y + where.height;
    // Corners run top left, top right, bottom left, bottom right; the index pattern in Draw (0, 1,
    // 2 and 2, 1, 3) relies on this order.
    const float corners[4][4] = {{x0, y0, u0, v0}, {x1, y0, u1, v0}, {x0, y1, u0, v1}, {x1, y1, u1, v1}};
    for (const auto& corner : corners) {
        vertices_.insert(vertices_.end(),
                         {corner[0], corner[1], corner[2], corner[3], tint.r, tint.g, tint.b, tint.a});
    }
}

// A quad whose texture is new never matches, since its id may now hold other pixels. The floats
// are compared as bytes, so 0.0 against -0.0 counts as a change and merely costs a redraw.
bool QuadBatch::SameQuad(size_t now, size_t before) const {
    const Quad& a = quads_[now];
    const Quad& b = lastQuads_[before];
    return !a.newTexture && a.texture == b.texture && a.blend == b.blend &&
           std::memcmp(&vertices_[now * kFloatsPerQuad], &lastVertices_[before * kFloatsPerQuad],
                       kFloatsPerQuad * sizeof(float)) == 0;
}

// The rectangles whose pixels differ from the last frame: where the quads that differ between the
// two frames lie, now and then. The two lists are matched from both ends, which finds a quad
// moved, changed, added or taken away.
std::vector<QuadBatch::Box> QuadBatch::Damage(int width, int height) const {
    // With A B C D drawn last and A X C D now, front stops at 1 and back at 2, leaving X and B as
    // the difference.
    size_t front = 0;
    while (front < quads_.size() && front < lastQuads_.size() && SameQuad(front, front)) ++front;
    size_t back = 0;
    // Taking front off both sizes keeps a quad from being matched from both ends: A A before and A
    // A A now give front 2 and back 0, so the third A counts as added.
    while (back < quads_.size() - front && back < lastQuads_.size() - front &&
           SameQuad(quads_.size() - 1 - back, lastQuads_.size() - 1 - back)) {
        ++back;
    }
    std::vector<Box> boxes;
    const auto add = [&](const Rect& r) {
        // Every pixel the quad may touch, filtering included.
        Box box{int(std::floor(r.x)) - 1, int(std::floor(r.y)) - 1, int(std::ceil(r.x + r.width)) + 1,
                int(std::ceil(r.y + r.height)) + 1};
        box = {std::max(box.x0, 0), std::max(box.y0, 0), std::min(box.x1, width), std::min(box.y1, height)};
        if (box.x1 <= box.x0 || box.y1 <= box.y0) return;
        boxes.push_back(box);
    };
    // Both places count: the new one has to be painted, the old one cleared of what has left it.
    for (size_t i = front; i < quads_.size() - back; ++i) add(quads_[i].where);
    for (size_t i = front; i < lastQuads_.size() - back; ++i) add(lastQuads_[i].where);
    // Overlapping rectangles become one, until none overlap; too many become their bounding box.
    const auto overlap = [](const Box& a, const Box& b) {
        return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
    };
    // Each merge restarts the search, since the grown box may reach one already passed. Every
    // merge removes a box, so the loop ends.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < boxes.size() && !merged; ++i) {
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                if (!overlap(boxes[i], boxes[j])) continue;
                boxes[i] = {std::min(boxes[i].x0, boxes[j].x0), std::min(boxes[i].y0, boxes[j].y0),
                            std::max(boxes[i].x1, boxes[j].x1), std::max(boxes[i].y1, boxes[j].y1)};
                boxes.erase(boxes.begin() + std::ptrdiff_t(j));
                merged = true;
                break;
            }
        }
        // The limit is tested after each single merge, so six boxes that could have merged into
        // three become one as soon as five are left.
        if (boxes.size() > kMostDamageBoxes) {
            Box all = boxes.front();
            for (const Box& b : boxes)
                all = {std::min(all.x0, b.x0), std::min(all.y0, b.y0), std::max(all.x1, b.x1),
                       std::max(all.y1, b.y1)};
            boxes = {all};
            merged = false;
        }
    }
    return boxes;
}

// Quads are painted in the order added, since later ones cover earlier ones; only neighbours can
// therefore share a call. clip just skips runs, while the scissor set by Draw does the cutting.
void QuadBatch::DrawRuns(const Box& clip) {
    bool blending = true;
    glEnable(GL_BLEND);
    for (size_t first = 0; first < quads_.size();) {
        size_t end = first + 1;
        float x0 = quads_[first].where.x, y0 = quads_[first].where.y;
        float x1 = x0 + quads_[first].where.width, y1 = y0 + quads_[first].where.height;
        while (end < quads_.size() && quads_[end].texture == quads_[first].texture &&
               quads_[end].blend == quads_[first].blend) {
            const Rect& r = quads_[end].where;
            x0 = std::min(x0, r.x), y0 = std::min(y0, r.y);
            x1 = std::max(x1, r.x + r.width), y1 = std::max(y1, r.y + r.height);
            ++end;
        }
        // A run wholly outside the rectangle drawn changes none of its pixels.
        const bool outside = x1 + 1.0f < float(clip.x0) || x0 - 1.0f > float(clip.x1) ||
                             y1 + 1.0f < float(clip.y0) || y0 - 1.0f > float(clip.y1);
        if (!outside) {
            if (quads_[first].blend != blending) {
                blending = quads_[first].blend;
                if (blending) {
                    glEnable(GL_BLEND);
                } else {
                    glDisable(GL_BLEND);
                }
            }
            glBindTexture(GL_TEXTURE_2D, quads_[first].texture);
            // Each quad has six 32-bit indices, so a run of quads 3 to 5 draws 18 indices from
            // byte offset 72.
            glDrawElements(GL_TRIANGLES, GLsizei((end - first) * 6), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(first * 6 * sizeof(uint32_t)));
            ++drawCalls_;
        }
        first = end;
    }
}

bool QuadBatch::Draw(int width, int height, const Color& background, bool whole) {
    std::vector<Box> damage;
    if (whole) {
        damage.push_back({0, 0, width, height});
    } else {
        damage = Damage(width, height);
        // Nothing has been touched yet, so drawCalls_, redrawnShare_ and the last lists still
        // describe the frame drawn last.
        if (damage.empty()) return false;
    }
    glBindVertexArray(vertexArray_);
    if (quads_.size() > indexedQuads_) {
        // Two triangles a quad over its four corners; made again only when a frame has more quads.
        indexedQuads_ = std::max(quads_.size(), indexedQuads_ * 2 + 64);
        std::vector<uint32_t> indices;
        indices.reserve(indexedQuads_ * 6);
        for (uint32_t q = 0; q < indexedQuads_; ++q) {
            const uint32_t v = q * 4;
            indices.insert(indices.end(), {v, v + 1, v + 2, v + 2, v + 1, v + 3});
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(),
                     GL_STATIC_DRAW);
    }
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // The buffer's storage is made again only when a frame has more vertices than it holds.
    const size_t bytes = vertices_.size() * sizeof(float);
    if (bytes > vertexBytes_) {
        vertexBytes_ = std::max(bytes, vertexBytes_ * 2);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertexBytes_), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), vertices_.data());
    glClearColor(background.r, background.g, background.b, 1.0f);
    drawCalls_ = 0;
    double redrawn = 0.0;
    glEnable(GL_SCISSOR_TEST);
    for (const Box& box : damage) {
        // WebGL counts rows from the bottom.
        glScissor(box.x0, height - box.y1, box.x1 - box.x0, box.y1 - box.y0);
        // The clear obeys the scissor, so pixels outside the box survive. On a canvas 600 high, a
        // box from row 100 to 150 has its scissor at 450, 50 high.
        glClear(GL_COLOR_BUFFER_BIT);
        DrawRuns(box);
        redrawn += double(box.x1 - box.x0) * double(box.y1 - box.y0);
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    redrawnShare_ = float(redrawn / std::max(1.0, double(width) * double(height)));
    // Copied rather than swapped, so quads_ stays filled for Quads() and for a second Draw of the
    // same batch, which Render makes when it checks a partial frame.
    lastVertices_ = vertices_;
    lastQuads_ = quads_;
    for (Quad& quad : lastQuads_) quad.newTexture = false;
    return true;
}

}  // namespace wordfill
