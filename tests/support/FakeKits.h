#pragma once

#include "platform/Timers.h"
#include "platform/kits/AppRatingKit.h"
#include "platform/kits/PushKit.h"

#include <string>
#include <vector>

namespace tarrowind {

/// A store that is there, and notes what it is asked.
class RecordingAppRatingKit : public AppRatingKit {
public:
    bool supported = true;
    std::vector<std::string> calls;

    bool isSupported() const override { return supported; }
    void setPromptsAutomatically(bool prompts) override
    {
        calls.push_back(prompts ? "prompts automatically" : "prompts only when asked");
    }
    void setApplication(const std::string& storeId, Store store) override
    {
        calls.push_back("application " + storeId +
                        (store == Store::AppStore ? " in the App Store" : " on Google Play"));
    }
    void openRatingPage() override { calls.push_back("rating page"); }
};

/// Push notifications that a test switches on and answers. With `token` set, a registration succeeds with it
/// in a later turn; otherwise the test answers through the kit's signals.
class RecordingPushKit : public PushKit {
public:
    bool supported = true;
    bool notificationsEnabled = false;
    std::string token;
    std::string currentToken;
    std::vector<std::string> calls;

    void initialise() override { calls.push_back("initialise"); }
    bool isSupported() const override { return supported; }
    bool areNotificationsEnabled() const override { return notificationsEnabled; }
    std::string deviceToken() const override { return currentToken; }
    void registerDevice(const std::string& senderId) override
    {
        calls.push_back("register " + senderId);
        if (!token.empty())
            callLater(_scope, [this] {
                currentToken = token;
                registered.dispatch(token);
            });
    }
    void unregisterDevice() override
    {
        calls.push_back("unregister");
        callLater(_scope, [this] {
            currentToken.clear();
            unregistered.dispatch();
        });
    }

private:
    Scope _scope;
};

} // namespace tarrowind
