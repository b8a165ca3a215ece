#pragma once
// How the process keeps the memory it frees.

namespace platform {

// Memory the program frees stays with the process for its next requests,
// instead of going back to the system: the analysis fills and frees buffers
// of up to some megabytes in every stage, and memory newly taken from the
// system costs a page fault for every page first touched. It also grows the
// heap at once by the 64 MB an analysis may use, reserved, not touched, and
// asks the system to back that stretch with large pages where it keeps
// them. Called once at start-up, before anything is allocated in earnest.
void KeepFreedMemory();

}  // namespace platform
