// A test program that links failing_allocations.cpp replaces the global allocation functions: on
// request, one allocation made by the calling thread fails as when memory runs out.
#pragma once

namespace orbi::test {

// The allocation that the calling thread makes after `skipped` others fails, once.
void failAllocationAfter(long skipped);
// Ends the request; true when the allocation did fail.
bool stopFailingAllocations();

}  // namespace orbi::test
