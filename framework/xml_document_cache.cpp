/*
 * Hands out a port's kept document, building it again when the table's generation differs from the
 * one recorded with it; a port outside the table is built into unkept_ on every call.
 */
#include "framework/xml_document_cache.h"

const XmlText& XmlDocumentCache::current(ParameterInfoTable& table, const char* appletName,
                                         std::int32_t port) {
    if (port < 0 || port >= table.portCount()) {
        unkept_ = ParameterInfoBuilderXML(&table, appletName, port).build();
        return unkept_;
    }
    if (documents_.size() < static_cast<std::size_t>(table.portCount())) documents_.resize(table.portCount());
    Document& document = documents_[port];
    // Counted before the build: a change made meanwhile leaves the document older than the count.
    const std::uint64_t generation = table.generation();
    if (!document.built || document.generation != generation) {
        // Cleared first, so a build that throws leaves the slot unbuilt and the next call builds
        // again.
        document.built = false;
        document.text = ParameterInfoBuilderXML(&table, appletName, port).build();
        document.generation = generation;
        document.built = true;
    }
    return document.text;
}
