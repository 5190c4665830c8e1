/*
 * Ties one SQLite statement to an object's lifetime: prepared on construction, finalized on
 * destruction, bound and stepped in between. Parameters count from 1 but result columns from 0,
 * and columns may be read only while step() has returned true.
 */
#include "service/SqlStatement.h"

#include <stdexcept>

#include <sqlite3.h>

namespace service {

SqlStatement::SqlStatement(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("SQL prepare failed: ") + sqlite3_errmsg(db));
}

SqlStatement::~SqlStatement() {
    sqlite3_finalize(stmt_);
}

SqlStatement& SqlStatement::bind(int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may be gone before
    // step().
    sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
}

SqlStatement& SqlStatement::bind(int index, std::int64_t value) {
    sqlite3_bind_int64(stmt_, index, value);
    return *this;
}

bool SqlStatement::step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    throw std::runtime_error(std::string("SQL step failed: ") + sqlite3_errmsg(db_));
}

void SqlStatement::reset() {
    sqlite3_reset(stmt_);
    // Resetting alone would keep the old values bound for the next run.
    sqlite3_clear_bindings(stmt_);
}

std::string SqlStatement::text(int column) const {
    const auto* p = sqlite3_column_text(stmt_, column);
    const int n = sqlite3_column_bytes(stmt_, column);
    // NULL reads as an empty string; isNull() tells the two apart.
    return p ? std::string(reinterpret_cast<const char*>(p), static_cast<std::size_t>(n)) : std::string();
}

std::int64_t SqlStatement::integer(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

bool SqlStatement::isNull(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

} // namespace service
