#pragma once

/** Hands memory that start-up used and freed back to the system: the pictures that no one
    holds any more, which the framework's image cache would keep for some seconds, and the
    freed pages of the heap, which the C library keeps mapped. Message thread. */
void giveFreedMemoryBack();
