#pragma once

#include "platform/Platform.h"
#include "platform/kits/GameServicesKit.h"
#include "platform/kits/PhoneKits.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace tarrowind {

/// A phone's Game Center or Play Games that does what the test has scripted, and notes every call. By default it is
/// supported, nobody is signed in, and a sign-in waits until the test answers it with `succeed` or `fail`.
struct ScriptedGameServices : GameServicesKit {
    /// What a sign-in does by itself.
    enum class Answer { Wait, Succeed, Fail };

    /// Before the game starts, as `preparePlatform` does it.
    static std::shared_ptr<ScriptedGameServices> installOn(Platform& platform)
    {
        auto services = std::make_shared<ScriptedGameServices>();
        platform.kits().gameServices = services;
        return services;
    }

    bool isSupported() const override
    {
        calls.emplace_back("isSupported");
        return supported;
    }
    std::string version() const override { return "scripted 1"; }
    bool offers(Service service) const override { return service == offered; }
    void initialise(const Configuration& configuration) override
    {
        calls.emplace_back("initialise");
        configured = configuration;
        initialised.dispatch();
    }

    bool isSignedIn() const override { return signedIn; }
    std::optional<Player> player() const override
    {
        return signedIn || keepsPlayerWhenSignedOut ? current : std::nullopt;
    }

    void signIn() override
    {
        calls.emplace_back("signIn");
        if (answer == Answer::Succeed)
            succeed();
        else if (answer == Answer::Fail)
            fail(failure);
    }

    void signOut() override
    {
        calls.emplace_back("signOut");
        signedIn = false;
        signOutSucceeded.dispatch("signed out");
    }

    /// As the kit reports a sign-in, asked for or not.
    void succeed()
    {
        signedIn = true;
        signInSucceeded.dispatch();
    }

    void fail(const std::string& message = {})
    {
        signedIn = false;
        signInFailed.dispatch(message);
    }

    int count(const std::string& call) const { return static_cast<int>(std::ranges::count(calls, call)); }

    bool supported = true;
    Service offered = Service::PlayGames;
    bool signedIn = false;
    Answer answer = Answer::Wait;
    std::string failure;
    std::optional<Player> current = Player{.id = "G:secret", .displayName = "Grace H", .alias = "Grace"};
    /// Some kits still report the last player after a sign-out.
    bool keepsPlayerWhenSignedOut = true;

    std::optional<Configuration> configured;
    mutable std::vector<std::string> calls;
};

} // namespace tarrowind
