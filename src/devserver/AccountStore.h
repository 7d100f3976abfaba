#pragma once

#include "proto/Account.h"

#include <filesystem>

struct sqlite3;

namespace tarrowind::devserver {

/// Accounts, installation keys and tickets, in SQLite. Failures throw `std::runtime_error`.
class AccountStore {
public:
    enum class SecretKind { Key, Ticket };

    struct Credential {
        std::string accountId;
        /// The account has moved to another device since this was issued.
        bool retired = false;
    };

    /// All of its changes reach the disk in `commit()`, or none.
    class Transaction {
    public:
        explicit Transaction(AccountStore& store);
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();

        void commit();

    private:
        AccountStore& _store;
        bool _open = true;
    };

    /// An empty path keeps everything in memory.
    explicit AccountStore(const std::filesystem::path& file);

    std::string nextAccountId();
    std::optional<proto::StoredAccount> find(const std::string& id);
    std::optional<proto::StoredAccount> findByGameService(const std::string& gameServiceId);
    proto::List<proto::StoredAccount> all();
    void save(const proto::StoredAccount& account);

    /// A new random key or ticket for the account.
    std::string issue(SecretKind kind, const std::string& accountId);
    std::optional<Credential> check(SecretKind kind, const std::string& secret);
    void retireSecrets(const std::string& accountId);
    /// The account that was last given a key or a ticket.
    std::optional<std::string> lastLogin();

private:
    using Row = std::vector<std::string>;

    struct Closer {
        void operator()(sqlite3* database) const;
    };

    /// Every value is bound and read as bytes.
    std::vector<Row> run(const char* statement, std::initializer_list<std::string_view> values = {});

    std::unique_ptr<sqlite3, Closer> _database;
};

} // namespace tarrowind::devserver
