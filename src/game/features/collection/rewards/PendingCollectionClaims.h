#pragma once

#include <string>

namespace tarrowind {

/// The collections whose claim has been sent and not yet answered, for the signed-in player. The book's panels
/// come and go while a reply is slow; this keeps them from asking twice.
struct PendingCollectionClaims {
    static bool isPending(const std::string& collectionId);
    static void add(const std::string& collectionId);
    static void remove(const std::string& collectionId);
};

} // namespace tarrowind
