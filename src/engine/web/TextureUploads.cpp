/*
 * Sends pictures to WebGL a few rows at a time, first come first served. Add queues the pixels,
 * and each Step carries on with the front entry, making its texture only when its turn comes.
 * Entries still waiting at destruction lose their texture without done being called.
 */
#include "engine/web/TextureUploads.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>

namespace wordfill {

TextureUploads::~TextureUploads() {
    for (Pending& pending : pending_) DeleteTexture(pending.texture);
}

void TextureUploads::Add(std::vector<uint8_t> rgba, int width, int height, bool opaque, Done done) {
    Pending pending;
    pending.rgba = std::move(rgba);
    pending.texture.width = width;
    pending.texture.height = height;
    pending.texture.opaque = opaque;
    pending.done = std::move(done);
    pendingBytes_ += pending.rgba.size();
    pending_.push_back(std::move(pending));
}

void TextureUploads::Step(size_t byteBudget) {
    size_t sent = 0;
    while (!pending_.empty() && (sent == 0 || sent < byteBudget)) {
        Pending& pending = pending_.front();
        const int width = pending.texture.width, height = pending.texture.height;
        if (pending.texture.id == 0) {
            const GlTexture made = UploadRgbaTexture(nullptr, width, height, pending.texture.opaque);
            if (made.id == 0) {
                pendingBytes_ -= pending.rgba.size();
                // The callback is moved out and the entry removed first, so done finds the queue
                // consistent even if it calls Add.
                Done done = std::move(pending.done);
                pending_.pop_front();
                done(made);
                continue;
            }
            pending.texture = made;
        }
        const size_t rowBytes = size_t(width) * 4;
        // At least one row goes up, even over budget; 100000 bytes at 256 pixels wide give 97 rows
        // of 1024 bytes.
        const int rows = std::clamp(int((byteBudget - std::min(sent, byteBudget)) / rowBytes), 1,
                                    height - pending.rowsDone);
        glBindTexture(GL_TEXTURE_2D, pending.texture.id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, pending.rowsDone, width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                        pending.rgba.data() + rowBytes * size_t(pending.rowsDone));
        // Noted at each strip, since an upload may span frames and Render forgets the notes after
        // each.
        NoteNewTexture(pending.texture.id);
        pending.rowsDone += rows;
        sent += rowBytes * size_t(rows);
        if (pending.rowsDone < height) break;  // the budget is spent
        pendingBytes_ -= pending.rgba.size();
        const GlTexture texture = pending.texture;
        Done done = std::move(pending.done);
        pending_.pop_front();
        done(texture);
    }
}

}  // namespace wordfill
