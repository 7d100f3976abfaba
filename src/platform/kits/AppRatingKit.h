#pragma once

#include "base/Signal.h"

#include <string>

namespace tarrowind {

/// The store's rating page. This base is the desktop's side, which has no store.
class AppRatingKit {
public:
    enum class Store { AppStore, GooglePlay };

    virtual ~AppRatingKit() = default;

    /// The player chose to rate, by the kit's own prompt or the store's page.
    Signal<> rateChosen;

    /// May throw.
    virtual bool isSupported() const { return false; }
    /// The kit's own prompting, which the game keeps off.
    virtual void setPromptsAutomatically(bool /*prompts*/) {}
    virtual void setApplication(const std::string& /*storeId*/, Store /*store*/) {}
    virtual void openRatingPage() {}
};

} // namespace tarrowind
