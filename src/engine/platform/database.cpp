/*
 * Runs SQL on one SQLite connection and returns the rows as integers and strings. Run prepares a
 * statement, binds the values, then steps until no row is left. The status of each of these calls
 * goes through Check, which throws on an error, so the code after a call can rely on its success.
 */
#include "engine/platform/database.h"

#include <sqlite3.h>

#include <cerrno>

#include "engine/base/scalar.h"
#include "engine/base/text.h"

namespace engine {
namespace {

Preference ReadColumn(sqlite3_stmt* statement, int column) {
    // The type must be asked first, because reading a column as text may convert it. A real number
    // comes back as text, and NULL as an empty string.
    if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) {
        return ToInt(std::int64_t{sqlite3_column_int64(statement, column)});
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

}  // namespace

Database::Database(const std::filesystem::path& file) : mFile(file) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(std::filesystem::absolute(file).c_str(), &connection);
    // SQLite usually hands out a connection even when opening fails. It must be owned before Check
    // throws, both to be closed and to supply the error message.
    mConnection.reset(connection);
    Check(status);
    Check(sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
}

std::vector<Database::Row> Database::Run(const char* sql, const Row& parameters) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(mConnection.get(), sql, -1, &statement, nullptr));
    // Finalizes the statement on every way out, also when Bind or a step throws.
    const std::unique_ptr<sqlite3_stmt, Closer> owner(statement);
    Bind(statement, parameters);

    std::vector<Row> rows;
    while (Check(sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            row.push_back(ReadColumn(statement, column));
        }
    }
    return rows;
}

bool Database::IsInTransaction() const {
    return !sqlite3_get_autocommit(mConnection.get());
}

void Database::Bind(sqlite3_stmt* statement, const Row& parameters) const {
    int index = 0;
    for (const Preference& parameter : parameters) {
        const std::string* text = std::get_if<std::string>(&parameter);
        // SQLite counts parameters from 1, hence the increment first. SQLITE_STATIC makes no copy
        // of the text, so the parameters must stay unchanged until the last step, as they do
        // within Run.
        Check(text ? sqlite3_bind_text64(statement, ++index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8)
                   : sqlite3_bind_int(statement, ++index, std::get<int>(parameter)));
    }
}

int Database::Check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return status;
    // Our statements are sound, so a plain error means that the table is not as we made it.
    const bool isDamage = status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
    // Growing the log's index on a full disk is a "disk I/O error" to SQLite, and growing the file is "database or
    // disk is full"; the player must hear of the disk either way.
    const int primary = status & 0xff;
    const int system = sqlite3_system_errno(mConnection.get());
    // The low byte of an extended code is its primary one: 778, a failed write, gives 10, which is
    // SQLITE_IOERR.
    const bool isFull = primary == SQLITE_FULL || (primary == SQLITE_IOERR && (system == ENOSPC || system == EDQUOT));
    throw DatabaseError(Format("{}: {}", mFile, isFull ? DatabaseError::DISK_FULL : sqlite3_errmsg(mConnection.get())),
                        isDamage);
}

void Database::Closer::operator()(sqlite3* connection) const {
    // This refuses to close while a statement is open; Run leaves none behind.
    sqlite3_close(connection);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

}  // namespace engine
