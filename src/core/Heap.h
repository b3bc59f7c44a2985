#pragma once

// How the programs keep their memory in step with what they hold.
namespace korvane::heap {

/// One heap for all threads. A large answer is read into records on a worker of the pool, and glibc gives each thread
/// a heap of its own: what the list later gave up there was neither handed back nor reused by the next read, which
/// ran on another worker, so that each reload of a large list added its size until every worker had its own copy.
/// Call it first in main, before any thread starts.
void ShareOneHeap();

} // namespace korvane::heap
