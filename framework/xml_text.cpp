#include "framework/xml_text.h"

std::uint32_t xmlTextTraits(const char* text, std::size_t length, bool nodeName) {
    // Tabs and line ends are taken as not plain: such texts are escaped, which leaves them as they are.
    for (std::size_t i = 0; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || kXmlByteClasses.of[byte] != kXmlPlain) return 0;
    }
    if (!nodeName || length == 0) return XML_TEXT_PLAIN;
    for (std::size_t i = 0; i < length; ++i) {
        if (!isXmlNameCharacter(text[i], i == 0)) return XML_TEXT_PLAIN;
    }
    return XML_TEXT_PLAIN | XML_TEXT_NODE_NAME;
}
