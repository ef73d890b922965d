#pragma once

namespace db {

// Keeps the memory a read list lets go with the program for the next list, instead of handing it back to
// the system at once: a list of 100,000 visits holds some 40 MB, and pages asked of the system again are
// zeroed and mapped one at a time, which cost such a list about a seventh of its time on every read. Up to
// 64 MB stay kept, and blocks of up to 32 MB (a stored picture read back) are taken from that memory rather
// than mapped and unmapped one by one. Called once, at the start, by the program (and by the benchmarks,
// which run as it does).
void KeepFreedMemoryForReuse();

}  // namespace db
