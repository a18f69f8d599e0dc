#pragma once
// Names the calling thread, so a debugger, `top -H` and the thread list of a crash
// report show who is who. The system keeps at most 15 characters; longer names are cut
// rather than refused.

void NameCurrentThread(const char* name);
