#pragma once

#include "game/ui/popups/PopupBase.h"

namespace tarrowind {

class Label;
class LanguageListItemRenderer;
class ScrollContainer;

/// The popup's choice, confirmed. The player's language is already the new one.
struct LanguageSelectedEvent : Event {
    LanguageSelectedEvent(EventType<LanguageSelectedEvent> type, std::string language)
        : Event(type), language(std::move(language))
    {
    }

    std::string language;
};

/// Every language that has texts, each by its own name, and the question whether to reload in the chosen one.
class LanguageChangePopUp : public PopupBase {
public:
    static constexpr EventType<LanguageSelectedEvent> LANGUAGE_SELECTED{"LanguageChangePopUp.LANGUAGE_SELECTED"};

    LanguageChangePopUp();

    /// The codes offered, in the order of the list.
    static std::vector<std::string> offeredLanguages();
    const std::optional<std::string>& selectedLanguage() const { return _selected; }

protected:
    void onInitialize() override;

private:
    static constexpr double TILE_GAP = 17;
    static constexpr double LIST_SIDE = 25;
    static constexpr double LIST_HEIGHT = 276;

    void select(const std::string& language);
    void askToConfirm();
    void confirm();

    std::shared_ptr<ScrollContainer> _list;
    std::vector<std::shared_ptr<LanguageListItemRenderer>> _tiles;
    std::shared_ptr<Label> _selectedName;
    std::shared_ptr<Button> _confirmButton;
    std::optional<std::string> _selected;
    /// Once confirmed, the reload is on its way and nothing more is asked.
    bool _isConfirmed = false;
};

} // namespace tarrowind
