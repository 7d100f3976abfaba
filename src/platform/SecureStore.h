#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tarrowind {

/// Secrets by key, in files that only their owner can read. Failures throw `std::system_error`.
class SecureStore {
public:
    explicit SecureStore(std::filesystem::path folder) : _folder(std::move(folder)) {}

    std::optional<std::string> get(std::string_view key) const;
    void set(std::string_view key, std::string_view value);

private:
    std::filesystem::path fileOf(std::string_view key) const;

    std::filesystem::path _folder;
};

} // namespace tarrowind
