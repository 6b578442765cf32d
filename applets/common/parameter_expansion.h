// The expansions of a list of SDK-parameter rows: the shared rows (shared_parameters.h) and each
// model's own (area_parameters.h, line_parameters.h) give their ids, registry rows, dispatch rows,
// handler declarations, cached members and start-up steps through the same macros. A row is
// X(name, id, form, handlers, type, start, group, description); shared_parameters.h explains the
// columns. The expansions name what sdk_ids.h, sdk_parameter_row.h and dispatch_row.h declare;
// the expanding file includes those.
#pragma once

// The checks of a row, so that a faulty row fails to compile with its name in the message. The
// column count comes first, where the list is defined, before any expansion reads the columns by
// position; the form check where the row's types are declared (ORBI_ROW_FORM).
// clang-format off
#define ORBI_COLUMN_COUNT(...) ORBI_COLUMN_COUNT_OF(__VA_ARGS__, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0)
#define ORBI_COLUMN_COUNT_OF(c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12, n, ...) n
#define ORBI_ROW_COLUMNS(name, ...) \
    static_assert(ORBI_COLUMN_COUNT(name, __VA_ARGS__) == 8, "parameter row " #name \
                  ": a row has 8 columns (name, id, form, handlers, type, start, group, description)");

// The value form must travel the type column's C++ type, and the handlers must suit the form
// (dispatch_row.h: formCarries, shapeOf).
#define ORBI_SHAPE_OF_ANSWERED Answered
#define ORBI_SHAPE_OF_RO Scalar
#define ORBI_SHAPE_OF_RW Scalar
#define ORBI_SHAPE_OF_RO_ARRAY Array
#define ORBI_SHAPE_OF_RW_ARRAY Array
#define ORBI_ROW_FORM(name, id, form, handlers, type, ...) \
    static_assert(::orbi::common::formCarries<::orbi::common::ValueForm::form, type>(), "parameter row " #name \
                  ": its value form " #form " does not travel its C++ type " #type); \
    static_assert(::orbi::common::shapeOf(::orbi::common::ValueForm::form) == \
                      ::orbi::common::RowShape::ORBI_SHAPE_OF_##handlers, \
                  "parameter row " #name ": its handlers " #handlers " do not suit its value form " #form);
// clang-format on

// The id as an enumerator of SdkParameterId (the shared rows) or as a constant of a model's own
// namespace (a model's rows, which the common layer does not know).
#define ORBI_ID_ENUMERATOR(name, id, ...) name = (id),
#define ORBI_ID_CONSTANT(name, id, ...) \
    inline constexpr ::orbi::common::SdkParameterId name = static_cast<::orbi::common::SdkParameterId>(id);

#define ORBI_REGISTRY_ROW(name, id, form, handlers, type, start, group, description) \
    {#name, (id), description},
#define ORBI_REGISTRY_GROUP(name, id, form, handlers, type, start, group, description) RegistryGroup::group,

// A dispatch row; the expanding namespace resolves the name to its id and RowHandlers to the class
// of the handlers.
#define ORBI_DISPATCH_ROW_ANSWERED(name, form) ORBI_ROW_ANSWERED_OF(name, name, form)
#define ORBI_DISPATCH_ROW_RO(name, form) ORBI_ROW_RO_OF(name, name, form, RowHandlers)
#define ORBI_DISPATCH_ROW_RW(name, form) ORBI_ROW_RW_OF(name, name, form, RowHandlers)
#define ORBI_DISPATCH_ROW_RO_ARRAY(name, form) ORBI_ROW_RO_ARRAY_OF(name, name, form, RowHandlers)
#define ORBI_DISPATCH_ROW_RW_ARRAY(name, form) ORBI_ROW_RW_ARRAY_OF(name, name, form, RowHandlers)
#define ORBI_DISPATCH_ROW(name, id, form, handlers, ...) ORBI_DISPATCH_ROW_##handlers(name, form),

// The handlers a row needs, declared in the class that defines them: a getter taking its out
// pointer, a setter its value and the throw-on-error flag, and for an array the same for a block
// of elements.
#define ORBI_HANDLERS_ANSWERED(name, type)
#define ORBI_HANDLERS_RO(name, type) void get_##name(::orbi::common::GetterArg<type> out);
#define ORBI_HANDLERS_RW(name, type)                                                   \
    std::int32_t set_##name(::orbi::common::SetterArg<type> value, bool throwOnError); \
    void get_##name(::orbi::common::GetterArg<type> out);
#define ORBI_HANDLERS_RO_ARRAY(name, type)                \
    void get_##name(::orbi::common::GetterArg<type> out); \
    void get_##name##_range(ParameterArrayAccess* block);
#define ORBI_HANDLERS_RW_ARRAY(name, type)                                                 \
    std::int32_t set_##name(const type* element, bool throwOnError);                       \
    void get_##name(::orbi::common::GetterArg<type> element);                              \
    std::int32_t set_##name##_range(const ParameterArrayAccess* block, bool throwOnError); \
    void get_##name##_range(ParameterArrayAccess* block);
#define ORBI_HANDLERS(name, id, form, handlers, type, ...) ORBI_HANDLERS_##handlers(name, type)

// The cached member of a read-write row with its start value: what the setter last accepted.
#define ORBI_CACHED_ANSWERED(name, type, start)
#define ORBI_CACHED_RO(name, type, start)
#define ORBI_CACHED_RO_ARRAY(name, type, start)
#define ORBI_CACHED_RW_ARRAY(name, type, start)
#define ORBI_CACHED_RW(name, type, start) ::orbi::common::CachedMember<type> cached_##name = start;
#define ORBI_CACHED(name, id, form, handlers, type, start, ...) ORBI_CACHED_##handlers(name, type, start)

// A read-write row's start value as a start-up step (DefaultStep): numbers in a double, the text of
// a string.
#define ORBI_START_STEP_Int32(name, start) {name, start},
#define ORBI_START_STEP_Double(name, start) {name, start},
#define ORBI_START_STEP_Int64(name, start) {name, static_cast<double>(start)},
#define ORBI_START_STEP_String(name, start) {name, 0, start},
#define ORBI_START_STEP_ANSWERED(name, form, start)
#define ORBI_START_STEP_RO(name, form, start)
#define ORBI_START_STEP_RO_ARRAY(name, form, start)
#define ORBI_START_STEP_RW_ARRAY(name, form, start)
#define ORBI_START_STEP_RW(name, form, start) ORBI_START_STEP_##form(name, start)
#define ORBI_START_STEP(name, id, form, handlers, type, start, ...) \
    ORBI_START_STEP_##handlers(name, form, start)
