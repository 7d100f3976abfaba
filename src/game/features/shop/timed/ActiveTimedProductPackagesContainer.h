#pragma once

#include "engine/context/Mediator.h"
#include "engine/ui/TapTracker.h"
#include "game/ui/SpriteBase.h"
#include "game/ui/popups/PopupBase.h"

namespace tarrowind {

class IShopProduct;
class Label;
class TimeProductPackage;

/// A timed product's icon before turning rays.
class ActiveTimedProductSprite final : public SpriteBase {
public:
    explicit ActiveTimedProductSprite(const IShopProduct& product);

protected:
    void onInitialize() override;

private:
    std::string _iconName;
};

/// One running package in the column: its picture and the time that it has left. A tap explains it.
class ActiveTimedProductPackageContainer final : public SpriteBase {
public:
    explicit ActiveTimedProductPackageContainer(std::shared_ptr<TimeProductPackage> package);

    /// "00:00:00" once the time is up.
    static std::string timeLeftText(double remaining);

protected:
    void onInitialize() override;

private:
    void showTimeLeft();
    void onTimeUp();

    std::shared_ptr<TimeProductPackage> _package;
    std::shared_ptr<Label> _timeLabel;
    TapTracker _taps{*this};
};

/// What a running package does, and how long it still runs. It closes when the package ends.
class ActiveTimeProductDetailsPopUp final : public PopupBase {
public:
    explicit ActiveTimeProductDetailsPopUp(std::shared_ptr<TimeProductPackage> package);

protected:
    void onInitialize() override;
    void onClose() override;

private:
    void showTimeLeft();

    std::shared_ptr<TimeProductPackage> _package;
    std::shared_ptr<Label> _timeLabel;
    Scope _packageSignals{*this};
};

/// The column of running timed packages over the map.
class ActiveTimedProductPackagesContainer final : public SpriteBase {
public:
    ActiveTimedProductPackagesContainer();

    /// Builds every tile anew from the player's packages.
    void refresh();

protected:
    void onInitialize() override;

private:
    void build();
};

/// Rebuilds the column whenever the player's state changes.
class ActiveTimedProductPackagesContainerMediator final : public Mediator<ActiveTimedProductPackagesContainer> {
protected:
    void initialize() override;
};

} // namespace tarrowind
