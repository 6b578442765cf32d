// One board handle of the simulated SDK library: its design store (the design's parameters and the
// SDK library's own ones) and its own parameter-information tree.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "sim/morvik/design.h"
#include "sim/tavrin5/parameter_node.h"

namespace tavrin5 {

struct Parameter {
    std::string name;
    std::int32_t id = 0;
    morvik::ParamType type = morvik::ParamType::U32;
    bool writable = false;
    bool own = false;          // one of the SDK library's own parameters
    std::uint32_t length = 0;  // array elements; 0 for a scalar
    morvik::Raw min = 0;
    morvik::Raw max = 0;
    morvik::Raw value = 0;
    std::string text;
    std::vector<morvik::Raw> elements;
    std::vector<morvik::EnumEntry> entries;  // an enumeration when not empty
};

// The parameter-information tree of one board, in the node layout the applet libraries read.
class InfoTree {
public:
    explicit InfoTree(const std::vector<Parameter>& parameters);
    InfoTree(const InfoTree&) = delete;
    InfoTree& operator=(const InfoTree&) = delete;
    // The newest top-level node.
    ParameterInfoNode* root() const { return head_; }

private:
    ParameterInfoNode* node(std::int32_t kind, ParameterInfoNode* parent, const std::string& displayName);
    ParameterInfoNode* category(ParameterInfoNode* parent, const std::string& name);
    void leaf(ParameterInfoNode* parent, const Parameter& p);
    char* copy(const std::string& text);
    void enumeration(ParameterInfoNode* n, const std::vector<morvik::EnumEntry>& entries);

    std::vector<std::unique_ptr<ParameterInfoNode>> nodes_;
    std::vector<std::unique_ptr<char[]>> strings_;
    std::vector<std::unique_ptr<char*[]>> nameLists_;
    std::vector<std::unique_ptr<std::int32_t[]>> valueLists_;
    std::map<ParameterInfoNode*, std::vector<ParameterInfoNode*>> children_;
    ParameterInfoNode* head_ = nullptr;
};

struct Board {
    Board(std::uint32_t boardIndex, const morvik::Design& design);
    Parameter* byId(std::int32_t id);
    Parameter* byName(const std::string& name);

    std::uint32_t boardIndex;
    std::uint64_t serial = 0;           // unique over the process, unlike the address
    std::vector<Parameter> parameters;  // the design's in description order, then the own ones
    std::unordered_map<std::int32_t, std::size_t> idIndex;
    std::unordered_map<std::string, std::size_t> nameIndex;
    std::unique_ptr<InfoTree> tree;
    std::int32_t lastError = 0;
};

// The SDK library's own parameters.
struct OwnParameter {
    const char* name;
    std::int32_t id;
    morvik::ParamType type;
    bool writable;
    morvik::Raw initial;
    morvik::Raw min;
    morvik::Raw max;
};
const std::vector<OwnParameter>& ownParameters();

}  // namespace tavrin5
