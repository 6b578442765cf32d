// What a benchmark opens beside itself (an applet library, its HAP file) is named in its build's
// orbi_add_bench(... OPENS ...), which makes the benchmark depend on it. A name missing there would
// go unnoticed in a full build and fail only where the benchmark is built alone: refused at once.
#pragma once

#include <stdexcept>
#include <string>

#ifndef ORBI_BENCH_OPENS
#error "ORBI_BENCH_OPENS comes from orbi_add_bench (bench/CMakeLists.txt)"
#endif

namespace orbi::bench {

// name, when the build lists it as opened by this benchmark.
inline std::string opened(const std::string& name) {
    const std::string listed = "," ORBI_BENCH_OPENS ",";
    if (listed.find("," + name + ",") == std::string::npos)
        throw std::logic_error(name + " is not among the OPENS of this benchmark's orbi_add_bench");
    return name;
}

}  // namespace orbi::bench
