// Configuration files compared line by line.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace orbi::test {

// The lines of a file that differ from another's, as "was -> is"; empty when the files are the same.
inline std::string changedLines(const std::string& was, const std::string& is) {
    const auto lines = [](const std::string& file) {
        std::vector<std::string> out;
        for (std::size_t at = 0; at < file.size();) {
            const std::size_t end = std::min(file.find("\r\n", at), file.size());
            out.push_back(file.substr(at, end - at));
            at = end + 2;
        }
        return out;
    };
    const std::vector<std::string> a = lines(was);
    const std::vector<std::string> b = lines(is);
    std::string changes;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string x = i < a.size() ? a[i] : "";
        const std::string y = i < b.size() ? b[i] : "";
        if (x != y) changes += x + " -> " + y + "\n";
    }
    return changes;
}

}  // namespace orbi::test
