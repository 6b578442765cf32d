// The dispatch rows: one declarative row per SDK parameter that the typed get and set dispatchers,
// the configuration engine and the tests share. A row names the parameter, the form its value
// travels in, whether it may be written, and its handlers; a row without handlers is one that the
// dispatcher answers itself.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "applets/common/sdk_ids.h"
#include "framework/value_types.h"

namespace orbi::common {

class AppletCore;

// The form in which a parameter's value travels through the caller's pointer.
enum class ValueForm : std::uint8_t {
    Int32,         // four bytes
    Double,        // eight bytes, IEEE 754
    Int64,         // eight bytes
    String,        // zero-terminated text; with VALUE_TYPE_STRING_ALLOCATED a get hands out a copy
    Int32Array,    // LutElement / PortValue with an int32 value, or ParameterArrayAccess with 0x1000
    DoubleArray,   // PortValue with a double value, or ParameterArrayAccess with 0x1000
    SdkOwn,        // the SDK library's own parameter, read from it under the same id
    ProcessCount,  // FG_NR_OF_PROCESSES, answered from Info
    Description,   // FG_PARAM_DESCR: the caller's buffer holds the name of a parameter
};

// What a row's handlers are: none (the dispatcher answers), a value's, or an array's.
enum class RowShape : std::uint8_t { Answered, Scalar, Array };

constexpr RowShape shapeOf(ValueForm form) {
    switch (form) {
        case ValueForm::Int32:
        case ValueForm::Double:
        case ValueForm::Int64:
        case ValueForm::String:
            return RowShape::Scalar;
        case ValueForm::Int32Array:
        case ValueForm::DoubleArray:
            return RowShape::Array;
        case ValueForm::SdkOwn:
        case ValueForm::ProcessCount:
        case ValueForm::Description:
            return RowShape::Answered;
    }
    return RowShape::Answered;
}

// The type of an array element record's value; void for a type without one.
template <typename T, typename = void>
struct ElementValue {
    using type = void;
};
template <typename T>
struct ElementValue<T, std::void_t<decltype(T::value)>> {
    using type = decltype(T::value);
};

// True when values of form F travel as T: the number itself, char for a string, for an array the
// element record (a 32-bit integer or a double value), void for a parameter the dispatcher answers.
template <ValueForm F, typename T>
constexpr bool formCarries() {
    using Element = typename ElementValue<T>::type;
    switch (F) {
        case ValueForm::Int32:
            return std::is_same_v<T, std::int32_t>;
        case ValueForm::Double:
            return std::is_same_v<T, double>;
        case ValueForm::Int64:
            return std::is_same_v<T, std::int64_t> || std::is_same_v<T, std::uint64_t>;
        case ValueForm::String:
            return std::is_same_v<T, char>;
        case ValueForm::Int32Array:
            return std::is_same_v<Element, std::int32_t> || std::is_same_v<Element, std::uint32_t>;
        case ValueForm::DoubleArray:
            return std::is_same_v<Element, double>;
        case ValueForm::SdkOwn:
        case ValueForm::ProcessCount:
        case ValueForm::Description:
            return std::is_void_v<T>;
    }
    return false;
}

// Handlers get the core and reach their own model's wrapper through the adapters below.
using GetHandler = void (*)(AppletCore&, void* out);
using SetHandler = std::int32_t (*)(AppletCore&, const void* value, bool throwOnError);
using GetRangeHandler = void (*)(AppletCore&, ParameterArrayAccess* block);
using SetRangeHandler = std::int32_t (*)(AppletCore&, const ParameterArrayAccess* block, bool throwOnError);

// A parameter's cached member, which the configuration loader fills from the file and puts back
// when the setter refuses the file's value, and which the writer falls back to when the getter
// fails. Exactly one pointer is set, the one of the member's type.
struct CachedValue {
    std::int32_t* int32 = nullptr;
    double* real = nullptr;
    std::string* text = nullptr;
};
using CachedHandler = CachedValue (*)(AppletCore&);

struct DispatchRow {
    SdkParameterId id;
    const char* name;
    ValueForm form;
    bool writable;
    GetHandler get;  // element form for the arrays
    SetHandler set;
    GetRangeHandler getRange;
    SetRangeHandler setRange;
    // Null when the parameter keeps no cached member of a configuration form (or has no handlers).
    CachedHandler cached = nullptr;

    bool built() const { return get != nullptr; }
};

// The handler arguments and the cached member of a value type: a string travels as text and is
// kept as std::string, a number travels by value and is kept as it is.
template <typename T>
using SetterArg = std::conditional_t<std::is_same_v<T, char>, const char*, T>;
template <typename T>
using GetterArg = T*;
template <typename T>
using CachedMember = std::conditional_t<std::is_same_v<T, char>, std::string, T>;

// Member-function adapters: a getter takes its out pointer, a setter its value in the parameter's
// form and the throw-on-error flag.
template <typename M>
struct HandlerTraits;
template <typename C, typename R, typename A>
struct HandlerTraits<R (C::*)(A)> {
    using Class = C;
    using Arg = A;
};
template <typename C, typename R, typename A>
struct HandlerTraits<R (C::*)(A, bool)> {
    using Class = C;
    using Arg = A;
};

// The caller's bytes promise no alignment for the handler's type (a string of type 6 promises none),
// so a handler that is not given text works on an aligned copy of them. A getter's copy goes back
// whether it returns or throws, as a getter may have written before it threw.
template <auto Method>
void callGetter(AppletCore& core, void* out) {
    using T = HandlerTraits<decltype(Method)>;
    using Value = std::remove_pointer_t<typename T::Arg>;
    auto& wrapper = static_cast<typename T::Class&>(core);
    if constexpr (std::is_same_v<Value, char>) {
        (wrapper.*Method)(static_cast<char*>(out));
    } else {
        Value copy = loadValue<Value>(out);
        try {
            (wrapper.*Method)(&copy);
        } catch (...) {
            storeValue(out, copy);
            throw;
        }
        storeValue(out, copy);
    }
}

template <auto Method>
std::int32_t callSetter(AppletCore& core, const void* value, bool throwOnError) {
    using T = HandlerTraits<decltype(Method)>;
    using Arg = typename T::Arg;
    auto& wrapper = static_cast<typename T::Class&>(core);
    if constexpr (std::is_same_v<Arg, const char*>) {
        return (wrapper.*Method)(static_cast<const char*>(value), throwOnError);
    } else if constexpr (std::is_pointer_v<Arg>) {
        const auto copy = loadValue<std::remove_const_t<std::remove_pointer_t<Arg>>>(value);
        return (wrapper.*Method)(&copy, throwOnError);
    } else {
        return (wrapper.*Method)(loadValue<Arg>(value), throwOnError);
    }
}

template <auto Method>
void callGetRange(AppletCore& core, ParameterArrayAccess* block) {
    using T = HandlerTraits<decltype(Method)>;
    (static_cast<typename T::Class&>(core).*Method)(block);
}

template <auto Method>
std::int32_t callSetRange(AppletCore& core, const ParameterArrayAccess* block, bool throwOnError) {
    using T = HandlerTraits<decltype(Method)>;
    return (static_cast<typename T::Class&>(core).*Method)(block, throwOnError);
}

inline CachedValue cachedValueOf(std::int32_t* member) {
    return {member, nullptr, nullptr};
}
inline CachedValue cachedValueOf(double* member) {
    return {nullptr, member, nullptr};
}
inline CachedValue cachedValueOf(std::string* member) {
    return {nullptr, nullptr, member};
}
// Members of other types are never configuration keys.
template <typename T>
CachedValue cachedValueOf(T*) {
    return {};
}

// The handler object, taken so that the member named after it is looked up only on instantiation.
template <typename Cls, typename Core>
Cls& handlerObject(Core& core) {
    return static_cast<Cls&>(core);
}

// The cached-member hook of a row: the probe names the member and compiles only where the
// handler class has one, so a row without a cached member simply gets none.
template <typename Probe>
constexpr CachedHandler cachedHook(Probe probe) {
    if constexpr (std::is_invocable_v<Probe&, AppletCore&>) {
        return static_cast<CachedHandler>(probe);
    } else {
        return nullptr;
    }
}

}  // namespace orbi::common

#define ORBI_CACHED_HOOK(id, Cls)                                                                       \
    orbi::common::cachedHook([](auto& core) -> decltype(orbi::common::cachedValueOf(                    \
                                                &orbi::common::handlerObject<Cls>(core).cached_##id)) { \
        return orbi::common::cachedValueOf(&orbi::common::handlerObject<Cls>(core).cached_##id);        \
    })

// Row spellings: the parameter's name is its id's enumerator; Cls is the class of the handlers.
// The _OF forms take the id as their first argument, for ids outside orbi::common.
// clang-format off
// Read-only parameters that the dispatcher answers itself (their form says how).
#define ORBI_ROW_ANSWERED_OF(qid, id, form) \
    {qid, #id, orbi::common::ValueForm::form, false, nullptr, nullptr, nullptr, nullptr}
#define ORBI_ROW_RW_OF(qid, id, form, Cls) \
    {qid, #id, orbi::common::ValueForm::form, true, \
     &orbi::common::callGetter<&Cls::get_##id>, &orbi::common::callSetter<&Cls::set_##id>, nullptr, nullptr, \
     ORBI_CACHED_HOOK(id, Cls)}
#define ORBI_ROW_RO_OF(qid, id, form, Cls) \
    {qid, #id, orbi::common::ValueForm::form, false, \
     &orbi::common::callGetter<&Cls::get_##id>, nullptr, nullptr, nullptr}
#define ORBI_ROW_RW_ARRAY_OF(qid, id, form, Cls) \
    {qid, #id, orbi::common::ValueForm::form, true, \
     &orbi::common::callGetter<&Cls::get_##id>, &orbi::common::callSetter<&Cls::set_##id>, \
     &orbi::common::callGetRange<&Cls::get_##id##_range>, &orbi::common::callSetRange<&Cls::set_##id##_range>}
#define ORBI_ROW_RO_ARRAY_OF(qid, id, form, Cls) \
    {qid, #id, orbi::common::ValueForm::form, false, \
     &orbi::common::callGetter<&Cls::get_##id>, nullptr, &orbi::common::callGetRange<&Cls::get_##id##_range>, nullptr}
#define ORBI_ROW_ANSWERED(id, form) ORBI_ROW_ANSWERED_OF(orbi::common::id, id, form)
#define ORBI_ROW_RW(id, form, Cls) ORBI_ROW_RW_OF(orbi::common::id, id, form, Cls)
#define ORBI_ROW_RO(id, form, Cls) ORBI_ROW_RO_OF(orbi::common::id, id, form, Cls)
#define ORBI_ROW_RW_ARRAY(id, form, Cls) ORBI_ROW_RW_ARRAY_OF(orbi::common::id, id, form, Cls)
#define ORBI_ROW_RO_ARRAY(id, form, Cls) ORBI_ROW_RO_ARRAY_OF(orbi::common::id, id, form, Cls)
// clang-format on
