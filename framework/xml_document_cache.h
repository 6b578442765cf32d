// The GenApi XML document of each port, kept between calls: the SDK library asks for the size and
// then for the text, and a document is built again only once its port's tree has changed.
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "framework/parameter_info.h"
#include "framework/xml_builder.h"

class XmlDocumentCache {
public:
    // Calls use with the current document of the port (built first when the tree changed since the
    // kept one was built) and returns its result. Calls for one cache follow one another.
    template <typename Use>
    std::int32_t use(ParameterInfoTable& table, const char* appletName, std::int32_t port, Use use) {
        std::lock_guard<std::mutex> guard(lock_);
        return use(current(table, appletName, port));
    }

private:
    struct Document {
        bool built = false;
        std::uint64_t generation = 0;
        XmlText text;
    };

    // With lock_ held. A port beyond the table's is built every time.
    const XmlText& current(ParameterInfoTable& table, const char* appletName, std::int32_t port);

    std::mutex lock_;
    std::vector<Document> documents_;
    XmlText unkept_;
};
