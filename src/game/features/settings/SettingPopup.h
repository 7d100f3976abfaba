#pragma once

#include "game/ui/popups/PopupBase.h"

namespace tarrowind {

class GamePlayer;
class ToggleSwitch;

/// The music and sound switches, and the way to every account function: name, rules, reset, support mail, forum,
/// linking the device, language and credits. Closing it reports the settings.
class SettingPopup : public PopupBase {
public:
    static constexpr EventType<Event> GAME_ACCOUNT_LINK_REQUEST{"SettingPopup.GAME_ACCOUNT_LINK_REQUEST"};
    static constexpr EventType<Event> USERNAME_CHANGED{"SettingPopup.USERNAME_CHANGED"};
    static constexpr EventType<Event> REQUEST_USER_RESET{"SettingPopup.REQUEST_USER_RESET"};

    SettingPopup();

    /// The answers of the game services to a link request, shown on the link button for a second.
    void alreadyUsingGameService() { showLinkAnswer("settingGameServiceAlreadyConnected"); }
    void gameServicesNotSupported() { showLinkAnswer("settingGameServiceUnsupported"); }

    /// "mailto:", the address and the subject and body, percent-encoded.
    static std::string supportMailAddress();

protected:
    void onInitialize() override;
    void onAddedToStage() override;
    void onDispose() override;

private:
    static constexpr double SWITCH_ROWS_TOP = 130;
    static constexpr double ROW_HALF_WIDTH = 200;
    static constexpr double ACCOUNT_ROW_TOP = 300;
    static constexpr double ACCOUNT_BUTTON_OFFSET = 215;
    static constexpr double ICON_ROW_BOTTOM = 40;
    static constexpr double ICON_SPACING = 140;
    static constexpr double CAPTION_WIDTH = 136;
    static constexpr double LINK_COOLDOWN_SECONDS = 1;
    static constexpr double ADDRESS_NOTICE_SECONDS = 3;

    std::shared_ptr<ToggleSwitch> addSwitchRow(const std::string& textId, double top);
    void addAccountButton(const std::string& name, const std::string& image, const std::string& textId, double offset,
                          void (SettingPopup::*onPress)());
    std::shared_ptr<Button> addIconButton(const std::string& name, std::shared_ptr<Button> button,
                                          const std::string& captionId, int column, bool capitals = true);

    void onMusicChanged();
    void onSoundChanged();
    void openNameChange();
    void openGameRules();
    void openAccountReset();
    void composeSupportMail();
    void openForum();
    void requestLink();
    void openLanguages();
    void openCredits();
    void onCloseButton();

    /// The sub-popup takes this one's place until it has gone.
    void showInPlace(const std::shared_ptr<PopupBase>& popUp);
    void startLinkCooldown();
    void showLinkAnswer(const std::string& textId);
    /// Hands the address to the device; when nothing there takes it, the button's caption says so for a while.
    void openOutside(const std::string& address, const std::string& buttonName);
    /// Says under the button that nothing on the device could open its address, for a while.
    void sayCannotOpen(const std::string& buttonName);
    void restoreAddressCaptions();

    GamePlayer& _player;
    std::shared_ptr<ToggleSwitch> _musicSwitch;
    std::shared_ptr<ToggleSwitch> _soundSwitch;
    std::shared_ptr<Button> _linkButton;
    std::shared_ptr<Label> _linkCaption;
    Scope _linkCooldown{*this};
    Scope _addressNotice{*this};
};

} // namespace tarrowind
