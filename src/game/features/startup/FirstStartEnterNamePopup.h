#pragma once

#include "game/ui/popups/PopupBase.h"

namespace tarrowind {

class TextInput;

/// The first screen of a device without an account: sign in with the game services, or type a name.
class FirstStartEnterNamePopup final : public PopupBase {
public:
    FirstStartEnterNamePopup();

    Signal<> connectToServicesClickedSignal;
    /// With the trimmed name. The popup then closes itself.
    Signal<std::string> useLocalUserClickedSignal;

protected:
    void onInitialize() override;
    void onAnimateInComplete() override;

private:
    static constexpr int MAX_NAME_LENGTH = 15;
    /// How long the buttons rest while the game services answer.
    static constexpr double HOLD_SECONDS = 2;

    static constexpr double COLUMN_OFFSET = 190;
    static constexpr double COLUMN_WIDTH = 290;
    static constexpr double HEADING_TOP = 185;
    static constexpr double CHOICE_CENTER = -25;
    static constexpr double EXPLANATION_TOP = 318;
    static constexpr double BUTTON_BOTTOM = 48;

    void addTitle();
    void addGameServicesColumn();
    void addLocalColumn();
    void addColumnTexts(double offset, std::string_view headingId, std::string_view explanationId);
    std::shared_ptr<Button> addStartButton(double offset, std::string name);
    std::shared_ptr<TextInput> addNameInput();

    std::string chosenName() const;
    void updateLocalButton();
    void useLocalUser();
    void connectToServices();

    std::shared_ptr<TextInput> _nameInput;
    std::shared_ptr<Button> _servicesButton;
    std::shared_ptr<Button> _localButton;
    Scope _hold{*this};
};

} // namespace tarrowind
