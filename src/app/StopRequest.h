#pragma once

namespace wordfill {

// Ctrl+C or a plain kill (SIGINT, SIGTERM) during an offscreen run: instead of dying on the spot,
// the run stops at its next frame and ends normally, so that its temporary data folder is removed
// and nothing half-made is written. A second signal ends the process at once.
void StopOnInterrupt();

// True once such a signal came.
bool StopRequested();

}  // namespace wordfill
