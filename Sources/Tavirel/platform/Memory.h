#pragma once

/// Hands the memory that the program has freed back to the system, which the allocator would otherwise keep for
/// later. Worth its while after a burst of allocations, such as a first reading of years of games on threads of their
/// own, whose freed memory would otherwise stay with the program for good. Takes a few milliseconds.
void returnFreedMemory();
