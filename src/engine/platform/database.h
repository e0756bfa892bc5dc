#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/failure.h"
#include "engine/platform/preference_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// A statement that SQLite refused.
class DatabaseError : public Failure {
public:
    // How a failure for want of space reads, whichever way SQLite met it.
    static constexpr const char* DISK_FULL = "the disk is full";

    DatabaseError(const std::string& message, bool isDamage) : Failure(message), mIsDamage(isDamage) {}

    // True when the file's contents are at fault, and not the disk or the permissions.
    bool IsDamage() const { return mIsDamage; }

private:
    bool mIsDamage;
};

// A connection to an SQLite file, which is created when missing. Every failure is a DatabaseError that names the
// file. Closing leaves the write-ahead log as it is, so looking at a damaged file does not change it.
class Database {
public:
    using Row = std::vector<Preference>;

    explicit Database(const std::filesystem::path& file);

    // Runs one statement, with a value for each "?".
    std::vector<Row> Run(const char* sql, const Row& parameters = {});
    bool IsInTransaction() const;

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    // Returns the status unless it is an error.
    int Check(int status) const;
    void Bind(sqlite3_stmt* statement, const Row& parameters) const;

    std::filesystem::path mFile;
    std::unique_ptr<sqlite3, Closer> mConnection;
};

}  // namespace engine
