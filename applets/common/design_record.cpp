#include "applets/common/design_record.h"

#include <algorithm>

#include "framework/value_types.h"

namespace orbi::common {

DesignRecord::Value DesignRecord::Value::of(std::int32_t valueType, const void* value) {
    Value v;
    const std::size_t bytes = scalarValueWidth(valueType);
    if (bytes == 0 || value == nullptr) return v;
    std::memcpy(v.bytes, value, bytes);
    v.valueType = valueType;
    return v;
}

DesignRecord::Value DesignRecord::Value::ofUInt32(std::uint32_t value) {
    return of(VALUE_TYPE_UINT32, &value);
}

DesignRecord::Value DesignRecord::Value::ofDouble(double value) {
    return of(VALUE_TYPE_DOUBLE, &value);
}

std::uint32_t DesignRecord::Value::asUInt32() const {
    switch (valueType) {
        case VALUE_TYPE_INT32:
        case VALUE_TYPE_UINT32: {
            std::uint32_t v = 0;
            std::memcpy(&v, bytes, sizeof v);
            return v;
        }
        case VALUE_TYPE_INT64:
        case VALUE_TYPE_UINT64: {
            std::uint64_t v = 0;
            std::memcpy(&v, bytes, sizeof v);
            return static_cast<std::uint32_t>(v);
        }
        case VALUE_TYPE_DOUBLE: {
            double v = 0;
            std::memcpy(&v, bytes, sizeof v);
            return v >= 0.0 && v < 4294967296.0 ? static_cast<std::uint32_t>(v) : 0;
        }
        default:
            return 0;
    }
}

DesignRecord::DesignRecord(std::size_t slots) : held_(slots), changeAt_(slots, NONE) {
    // Room for every slot changed at a few levels of nested sets, so that a write allocates nothing.
    changes_.reserve(slots * 4);
}

void DesignRecord::took(std::size_t slot, const Value& value) {
    const Value before = held_[slot];
    held_[slot] = value;
    if (openSets_ == 0) return;
    const std::uint64_t now = ++writes_;
    const std::size_t at = changeAt_[slot];
    if (at != NONE && at >= innermostFrom_ && at < changes_.size() && changes_[at].slot == slot) {
        changes_[at].lastWrite = now;
        return;
    }
    changeAt_[slot] = changes_.size();
    changes_.push_back({slot, before, now});
}

DesignRecord::Set::Set(DesignRecord& record)
    : record_(record), from_(record.changes_.size()), outerFrom_(record.innermostFrom_) {
    record_.innermostFrom_ = from_;
    ++record_.openSets_;
}

DesignRecord::Set::~Set() {
    record_.innermostFrom_ = outerFrom_;
    if (--record_.openSets_ == 0) record_.changes_.clear();
}

void DesignRecord::Set::putBack(Writer& writer) noexcept {
    std::vector<Change>& changes = record_.changes_;
    std::vector<std::size_t>& changeAt = record_.changeAt_;
    const auto first = changes.begin() + static_cast<std::ptrdiff_t>(from_);
    // One change per slot: the value before its first write in this set, the time of its last.
    for (auto c = first; c != changes.end(); ++c) changeAt[c->slot] = NONE;
    auto merged = first;
    for (auto c = first; c != changes.end(); ++c) {
        std::size_t& at = changeAt[c->slot];
        if (at == NONE) {
            at = static_cast<std::size_t>(merged - changes.begin());
            *merged++ = *c;
        } else {
            changes[at].lastWrite = std::max(changes[at].lastWrite, c->lastWrite);
        }
    }
    changes.erase(merged, changes.end());
    std::sort(changes.begin() + static_cast<std::ptrdiff_t>(from_), changes.end(),
              [](const Change& a, const Change& b) { return a.lastWrite > b.lastWrite; });
    // What did not go back stays a change, for the set around this one.
    std::size_t kept = from_;
    for (std::size_t i = from_; i < changes.size(); ++i) {
        const Change c = changes[i];
        changeAt[c.slot] = NONE;
        if (c.before.known()) {
            // A write-back the design holds already is left out: some parameters act on every
            // write, and the value written back would act again.
            if (record_.held_[c.slot] == c.before) continue;
            if (writer.writeBack(c.slot, c.before)) {
                record_.held_[c.slot] = c.before;
                continue;
            }
        }
        changeAt[c.slot] = kept;
        changes[kept++] = c;
    }
    changes.erase(changes.begin() + static_cast<std::ptrdiff_t>(kept), changes.end());
}

}  // namespace orbi::common
