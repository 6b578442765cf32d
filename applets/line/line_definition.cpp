/*
 * Builds a line-scan definition from a core profile and attaches the line enumeration names as a
 * one-entry list.
 */
#include "applets/line/line_tables.h"

namespace orbi::line {

LineAppletDefinition lineDefinition(const CoreProfile& core) {
    static const TableSpan<EnumNameRow> enumNames[] = {lineEnumNames};
    LineAppletDefinition d{};
    d.core = core;
    d.enumNames = spanOf(enumNames);
    return d;
}

}  // namespace orbi::line
