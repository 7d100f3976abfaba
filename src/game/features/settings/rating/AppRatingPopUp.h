#pragma once

#include "game/ui/popups/PopupBase.h"

namespace tarrowind {

class Button;
class Label;
class Movie;

/// Asks the player to rate the game in the store: stars, a title, a line on sharing, and the rate, remind-later
/// and close buttons. Its answers are events of its own, which its mediator passes on.
class AppRatingPopUp final : public PopupBase {
public:
    /// After the close animation.
    static constexpr EventType<Event> RATE_CLICKED{"AppRatingPopUp.RATE_CLICKED"};
    /// Both before the popup closes.
    static constexpr EventType<Event> LATER_CLICKED{"AppRatingPopUp.LATER_CLICKED"};
    static constexpr EventType<Event> DISMISSED{"AppRatingPopUp.DISMISSED"};

    static constexpr double ITEMS_DELAY = 0.25;
    static constexpr double ITEMS_FADE = 0.5;

    AppRatingPopUp();

protected:
    void onInitialize() override;
    void onAddedToStage() override;
    void onAnimateInComplete() override;
    void onClose() override;

private:
    static constexpr std::uint32_t RATE_TINT = 0xFFD766;
    static constexpr std::uint32_t REMIND_TINT = 0x597FA3;

    std::shared_ptr<Button> addAnswerButton(const char* name, const char* textId, std::uint32_t tint);
    void showItems();
    void answer(EventType<Event> type, bool afterClosing);

    std::shared_ptr<Movie> _stars;
    std::vector<std::shared_ptr<DisplayObject>> _items;
};

} // namespace tarrowind
