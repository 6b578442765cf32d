// Reads a GenApi document with the GenICam library of the distribution and prints what a consumer
// sees, one line per item, for the tests to compare with the tree the document was built from:
//   category <name>
//   feature <category> <name> <kind> <min> <max> <inc> <description>
//   entry <feature> <name> <value>
// Exit code 2 when the document is not accepted.
#include <arv.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// The first test that matches decides the kind. A node that matches none is printed as "other" and
// gets the placeholder limits.
const char* kindOf(ArvGcNode* node) {
    if (ARV_IS_GC_CATEGORY(node)) return "category";
    if (ARV_IS_GC_ENUMERATION(node)) return "enumeration";
    if (ARV_IS_GC_INTEGER(node)) return "integer";
    if (ARV_IS_GC_FLOAT(node)) return "float";
    if (ARV_IS_GC_STRING(node)) return "string";
    return "other";
}

// Prints one category line, then its features in the library's order, and recurses into nested
// categories. It returns 2 when the name is not a category node, and the first nonzero result of a
// nested call stops the walk. A listed feature without a node is printed as "missing" and skipped.
int printCategory(ArvGc* gc, const char* name) {
    ArvGcNode* node = arv_gc_get_node(gc, name);
    if (node == nullptr || !ARV_IS_GC_CATEGORY(node)) return 2;
    std::printf("category %s\n", name);
    for (const GSList* it = arv_gc_category_get_features(ARV_GC_CATEGORY(node)); it; it = it->next) {
        auto* featureName = static_cast<const char*>(it->data);
        ArvGcNode* feature = arv_gc_get_node(gc, featureName);
        if (feature == nullptr) {
            std::printf("missing %s %s\n", name, featureName);
            continue;
        }
        std::string kind = kindOf(feature);
        if (kind == "category") {
            int result = printCategory(gc, featureName);
            if (result != 0) return result;
            continue;
        }
        // One error slot collects failures from all the limit reads of this feature. It is printed
        // as a single "error" line and cleared before the feature line.
        GError* error = nullptr;
        std::string limits = "- - -";
        if (kind == "integer") {
            auto* integer = ARV_GC_INTEGER(feature);
            long long min = arv_gc_integer_get_min(integer, &error);
            long long max = arv_gc_integer_get_max(integer, &error);
            long long inc = arv_gc_integer_get_inc(integer, &error);
            limits = std::to_string(min) + " " + std::to_string(max) + " " + std::to_string(inc);
        } else if (kind == "float") {
            auto* real = ARV_GC_FLOAT(feature);
            char text[128];
            // With %.12g the limits print as the expected lines spell them, for example "0.5
            // 1000000" or "-1e+300 1e+300". The increment stays "-" for floats.
            std::snprintf(text, sizeof text, "%.12g %.12g -", arv_gc_float_get_min(real, &error),
                          arv_gc_float_get_max(real, &error));
            limits = text;
        }
        if (error != nullptr) {
            std::printf("error %s %s\n", featureName, error->message);
            g_clear_error(&error);
        }
        const char* description = arv_gc_feature_node_get_description(ARV_GC_FEATURE_NODE(feature));
        std::printf("feature %s %s %s %s %s\n", name, featureName, kind.c_str(), limits.c_str(),
                    description != nullptr ? description : "-");
        if (kind == "enumeration") {
            for (const GSList* e = arv_gc_enumeration_get_entries(ARV_GC_ENUMERATION(feature)); e;
                 e = e->next) {
                auto* entry = ARV_GC_ENUM_ENTRY(e->data);
                long long value = arv_gc_enum_entry_get_value(entry, &error);
                std::printf("entry %s %s %lld\n", featureName,
                            arv_gc_feature_node_get_name(ARV_GC_FEATURE_NODE(entry)), value);
                // Cleared after each entry, so the next entry's read starts with an empty error
                // slot.
                g_clear_error(&error);
            }
        }
    }
    return 0;
}

}  // namespace

// Exits with 1 on a wrong argument count, 2 when the document is refused or has no Root category,
// and 0 after a full print.
int main(int argc, char** argv) {
    if (argc != 2) return 1;
    std::ifstream in(argv[1], std::ios::binary);
    // Reads the whole file as raw bytes. A file that cannot be opened yields an empty string.
    std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ArvGc* gc = arv_gc_new(nullptr, xml.data(), xml.size());
    if (gc == nullptr) return 2;
    int result = printCategory(gc, "Root");
    g_object_unref(gc);
    return result;
}
