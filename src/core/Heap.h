#pragma once

// How the client keeps its memory in step with what it holds.
namespace korvane::heap {

/// Hands the pages that the heap holds free back to the system on the application's thread, once no large read has
/// ended for a tenth of a second, however often it is asked meanwhile: after a large read, by when the rows that it
/// replaces have been given up, so that the memory of a list read again is that of one list and not of two. (The rows
/// are read on the one thread of BackgroundThread::Reader, whose heap the next read reuses. One heap for all threads
/// would keep memory down as well, but makes the threads wait for each other: a saved plan took a third longer.)
void GiveBackSoon();

} // namespace korvane::heap
