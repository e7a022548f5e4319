#pragma once

#include <QtGlobal>

/// Hands the memory that the program has freed back to the system, which the allocator would otherwise keep for
/// later. Worth its while after a burst of allocations, such as a first reading of years of games on threads of their
/// own, whose freed memory would otherwise stay with the program for good. Takes a few milliseconds.
void returnFreedMemory();

/// Has every block of a megabyte or more come straight from the system and go straight back to it when it is freed.
/// Otherwise the allocator takes such blocks, too, from what it keeps, once one of that size has been freed, and a
/// list that is replaced by a larger one as it grows, again and again, leaves its place behind each time. For the
/// whole program.
void returnLargeBlocksWhenFreed();

/// Has other threads make every page of this memory present and writable, which the first writes to it would do one
/// page at a time, without changing what it holds: for memory that the main thread is about to fill, such as a new
/// window's backing store. Where the system cannot, the first writes still do it.
void populateForWriting(const void *memory, qsizetype bytes);
