#pragma once

#include "game/ui/SceneBase.h"
#include "proto/Locations.h"

namespace tarrowind {

class Button;
class HonourPoints;
class Label;

/// The layer that the player now protects, with his team and the honour it brings.
class BattlePvPCompleteScene final : public SceneBase {
public:
    static constexpr EventType<Event> CONFIRM_CLICKED{"BattlePvPCompleteScene.CONFIRM_CLICKED"};

    BattlePvPCompleteScene();

    /// The battle's location, as the scene was asked for.
    std::string locationId;

    /// The protected layer, counted from 0 at the bottom.
    void setData(const proto::LocationTO& location, int layerNumber);

protected:
    void onInitialize() override;

private:
    void confirm();

    std::shared_ptr<Label> _locationAndLayer;
    std::shared_ptr<HonourPoints> _honourPoints;
    std::shared_ptr<Button> _confirmButton;
};

/// The layer was taken by another player first: an apology, the refund, and another try.
class PVPConflictScene final : public SceneBase {
public:
    struct TryAgainEvent : Event {
        TryAgainEvent(EventType<TryAgainEvent> type, proto::LocationTO location)
            : Event(type), location(std::move(location))
        {
        }

        proto::LocationTO location;
    };

    static constexpr EventType<Event> CLOSE_CLICKED{"PVPConflictScene.CLOSE_CLICKED"};
    static constexpr EventType<TryAgainEvent> TRY_AGAIN_CLICKED{"PVPConflictScene.TRY_AGAIN_CLICKED"};

    explicit PVPConflictScene(const std::string& locationId);

    /// The refund shown, in the conflict's currency.
    int refund() const;

protected:
    void onInitialize() override;

private:
    void leave(bool tryAgain);

    proto::LocationTO _location;
    /// Coins or gems, as the layer was entered.
    unsigned _currency = 0;
    bool _hasLeft = false;
};

} // namespace tarrowind
