/*
 * Binds the tables' delayed steps to the live MainMode field, which is held by reference, so ctx
 * must outlive them.
 */
#include "table/TableSteps.h"

#include "table/TableContext.h"
#include "table/TableState.h"

namespace table {

TableSteps::TableSteps(TableContext& ctx) : ModeSteps<MainMode>(ctx.app, ctx.table.MainMode) {}

} // namespace table
