// Reads arbitrary bytes as a design description, and checks that what is accepted keeps its bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "sim/morvik/design.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto design = morvik::parseDesign(reinterpret_cast<const char*>(data), size, &error);
    if (!design) {
        if (error.empty()) {
            std::abort();
        }
        return 0;
    }
    for (const morvik::ParameterRecord& p : design->parameters) {
        if (p.text.size() > morvik::kMaxStringLength || p.length > morvik::kMaxArrayLength ||
            !morvik::within(p.type, p.initial, p.min, p.max)) {
            std::abort();
        }
        if (!p.entries.empty()) {
            // An enumeration is an i32 whose initial value is one of its entries.
            bool initialIsEntry = false;
            for (const morvik::EnumEntry& e : p.entries) {
                initialIsEntry = initialIsEntry || morvik::fromSigned(e.value) == p.initial;
            }
            if (p.type != morvik::ParamType::I32 || !initialIsEntry) {
                std::abort();
            }
        }
        morvik::Raw back = 0;
        if (morvik::isNumeric(p.type) &&
            (!morvik::parseNumber(morvik::formatNumber(p.type, p.initial), p.type, &back) ||
             back != p.initial)) {
            std::abort();
        }
    }
    return 0;
}
