/*
 * Keeps accounts as encoded records in one SQLite table, and the keys and tickets that lead to
 * them in another. Statements go through `run`, which binds the values, copies out the rows and
 * throws on failure; only the rollback goes round it. A write made outside a `Transaction` commits
 * by itself, so changes that belong together need one around them.
 */
#include "devserver/AccountStore.h"

#include "base/Files.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <random>

namespace tarrowind::devserver {

namespace {

std::string_view kindName(AccountStore::SecretKind kind)
{
    return kind == AccountStore::SecretKind::Key ? "key" : "ticket";
}

std::optional<proto::StoredAccount> firstAccount(const std::vector<std::vector<std::string>>& rows)
{
    if (rows.empty())
        return std::nullopt;
    return proto::decode<proto::StoredAccount>(rows.front().at(0));
}

} // namespace

AccountStore::Transaction::Transaction(AccountStore& store) : _store(store)
{
    // Takes the write lock at once, not at the first write. SQLite does not nest BEGIN, so a
    // second transaction on the same store throws while one is open.
    _store.run("BEGIN IMMEDIATE");
}

AccountStore::Transaction::~Transaction()
{
    // `run` would throw on failure, which a destructor must not do, so the result is ignored here.
    if (_open)
        sqlite3_exec(_store._database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void AccountStore::Transaction::commit()
{
    _store.run("COMMIT");
    // Not reached if COMMIT throws, so the destructor then still rolls back.
    _open = false;
}

void AccountStore::Closer::operator()(sqlite3* database) const
{
    sqlite3_close(database);
}

AccountStore::AccountStore(const std::filesystem::path& file)
{
    // It holds keys and tickets, so only its owner may read it.
    if (!file.empty() && !std::filesystem::exists(file))
        replaceFile(file, {}, FileAccess::OwnerOnly);

    sqlite3* database = nullptr;
    const int status = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &database);
    // SQLite may hand back a connection even when opening fails, so it is owned before the status
    // is checked and is closed on the throw.
    _database.reset(database);
    if (status != SQLITE_OK)
        throw std::runtime_error(fmt::format("Cannot open {}: {}", file.string(), sqlite3_errstr(status)));

    run("PRAGMA journal_mode = WAL");
    run("CREATE TABLE IF NOT EXISTS accounts (id BLOB PRIMARY KEY, gameServiceId BLOB, record BLOB)");
    run("CREATE TABLE IF NOT EXISTS secrets (secret BLOB UNIQUE, kind BLOB, accountId BLOB, retired INT DEFAULT 0)");
}

std::string AccountStore::nextAccountId()
{
    // Reserves nothing: with two accounts saved, each call gives "player-3" until a third is
    // saved.
    return "player-" + run("SELECT count(*) + 1 FROM accounts").at(0).at(0);
}

std::optional<proto::StoredAccount> AccountStore::find(const std::string& id)
{
    return firstAccount(run("SELECT record FROM accounts WHERE id = ?", {id}));
}

std::optional<proto::StoredAccount> AccountStore::findByGameService(const std::string& gameServiceId)
{
    // `save` stores a missing id as an empty one, so an empty search could find an account that
    // has none.
    if (gameServiceId.empty())
        return std::nullopt;
    return firstAccount(run("SELECT record FROM accounts WHERE gameServiceId = ?", {gameServiceId}));
}

proto::List<proto::StoredAccount> AccountStore::all()
{
    proto::List<proto::StoredAccount> accounts;
    // Ids compare byte by byte, so "player-10" comes before "player-2".
    for (const Row& row : run("SELECT record FROM accounts ORDER BY id"))
        accounts.push_back(proto::decode<proto::StoredAccount>(row.at(0)));
    return accounts;
}

void AccountStore::save(const proto::StoredAccount& account)
{
    run("INSERT OR REPLACE INTO accounts VALUES (?, ?, ?)",
        {account.id, account.gameServiceId.value_or(""), proto::encode(account)});
}

std::string AccountStore::issue(SecretKind kind, const std::string& accountId)
{
    std::random_device source;
    const std::string secret = fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
    run("INSERT INTO secrets (secret, kind, accountId) VALUES (?, ?, ?)", {secret, kindName(kind), accountId});
    return secret;
}

std::optional<AccountStore::Credential> AccountStore::check(SecretKind kind, const std::string& secret)
{
    const auto rows =
        run("SELECT accountId, retired FROM secrets WHERE secret = ? AND kind = ?", {secret, kindName(kind)});
    if (rows.empty())
        return std::nullopt;
    // SQLite turns the integer column into text when it is read as a blob, hence the comparison
    // with "1".
    return Credential{.accountId = rows[0].at(0), .retired = rows[0].at(1) == "1"};
}

void AccountStore::retireSecrets(const std::string& accountId)
{
    run("UPDATE secrets SET retired = 1 WHERE accountId = ?", {accountId});
}

std::optional<std::string> AccountStore::lastLogin()
{
    const auto rows = run("SELECT accountId FROM secrets ORDER BY rowid DESC LIMIT 1");
    return rows.empty() ? std::nullopt : std::optional(rows[0].at(0));
}

std::vector<AccountStore::Row> AccountStore::run(const char* text, std::initializer_list<std::string_view> values)
{
    sqlite3_stmt* prepared = nullptr;
    int status = sqlite3_prepare_v2(_database.get(), text, -1, &prepared, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);

    int position = 0;
    for (const std::string_view value : values) {
        // Positions count from 1. SQLITE_STATIC makes no copy, so the values must outlive the
        // stepping below. In SQLite a blob never equals text, so a value bound as text would miss
        // the stored rows.
        if (status == SQLITE_OK)
            status = sqlite3_bind_blob64(prepared, ++position, value.data(), value.size(), SQLITE_STATIC);
    }

    std::vector<Row> rows;
    if (status == SQLITE_OK) {
        while ((status = sqlite3_step(prepared)) == SQLITE_ROW) {
            Row& row = rows.emplace_back();
            for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
                const auto* bytes = static_cast<const char*>(sqlite3_column_blob(prepared, column));
                // An empty blob comes back as a null pointer of length 0, which gives an empty
                // string.
                row.emplace_back(bytes, bytes + sqlite3_column_bytes(prepared, column));
            }
        }
    }
    if (status != SQLITE_DONE)
        throw std::runtime_error(fmt::format("The account store failed: {}", sqlite3_errmsg(_database.get())));
    return rows;
}

} // namespace tarrowind::devserver
