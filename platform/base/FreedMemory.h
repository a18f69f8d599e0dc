#pragma once
// Gives the pages of freed heap memory back to the system. A long run that allocates
// and frees its buffers on many threads (decoder and encoder threads each take memory
// from a heap of their own) otherwise keeps every page those heaps once touched, and
// its memory grows with the length of the run. Any thread; it walks every heap, so call
// it now and then (every few seconds of a production), not per buffer.
void ReleaseFreedMemory();
