// The resident memory of code: a library's pages are mapped into the process as they are first
// run, and a large one (the software rasteriser's compiler library: its start-up alone maps over
// 20 MB) keeps everything its start-up ran mapped, though most of it never runs again.
#pragma once
#include <cstddef>

namespace vorn {

// Unmaps the pages of every file-backed, read-only executable mapping of the process (the
// program's and the libraries' code); whatever still runs is mapped again on its first use from
// the page cache, without a read from disk. Mappings holding pages of their own (code patched in
// memory, a debugger's breakpoints) are left alone, as unmapping would lose those changes.
// Returns the resident kilobytes let go (0 where the system offers no such thing). Desktop Linux
// only: a phone's GPU driver brings no such compiler, and its system reclaims clean code pages
// itself when memory runs short, so reading every mapping there would only cost start-up time.
size_t releaseCodePages();

}  // namespace vorn
