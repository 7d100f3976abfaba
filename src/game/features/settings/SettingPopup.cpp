/*
 * Lays out the settings once in onInitialize and then works by events. A switch writes the
 * player's setting, applies it to the audio and saves it at once, while the close button reports
 * the settings before closing. The name, rules and reset popups hide this one's content while they
 * are open; languages and credits open over it. Link, name and reset requests leave as events, and
 * the link answers come back through showLinkAnswer. Two timers put temporary captions back, and
 * each is cancelled before it is started again.
 */
#include "game/features/settings/SettingPopup.h"

#include "base/Unicode.h"
#include "engine/animation/Scheduler.h"
#include "engine/display/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/controls/ToggleSwitch.h"
#include "game/core/Constants.h"
#include "game/features/settings/account/ChangeProfileNameEvent.h"
#include "game/features/settings/account/ChangeUserNamePopup.h"
#include "game/features/settings/account/ResetUserWarningPopUp.h"
#include "game/features/settings/credits/CreditsPopUp.h"
#include "game/features/settings/language/LanguageChangePopUp.h"
#include "game/features/settings/rules/GameBiblePopUp.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/model/player/PlayerToken.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/audio/AudioHelper.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/DeviceHelper.h"
#include "game/utils/StringUtils.h"
#include "platform/AddressOpener.h"
#include "platform/Platform.h"
#include "proto/PlayerState.h"

#include <fmt/format.h>

namespace tarrowind {

namespace {

/// Everything but the unreserved characters, byte by byte, so that a subject can say anything.
std::string percentEncoded(std::string_view text)
{
    // Reading the bytes as unsigned keeps those above 127 positive, so that each gives two hex
    // digits. A space becomes "%20", and "é", two bytes in UTF-8, becomes "%C3%A9".
    std::string encoded;
    for (const unsigned char character : text) {
        const bool unreserved = (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z') ||
                                (character >= '0' && character <= '9') || character == '-' || character == '_' ||
                                character == '.' || character == '~';
        encoded += unreserved ? std::string(1, static_cast<char>(character)) : fmt::format("%{:02X}", character);
    }
    return encoded;
}

/// The two buttons that lead outside the game, with their captions' texts.
struct OutsideButton {
    // Also the root of the caption's name: addIconButton calls the label name + "Caption", and the
    // notice code finds it by that.
    const char* name;
    const char* captionId;
};
constexpr OutsideButton SUPPORT_MAIL{"supportMailButton", "emailCustomerService"};
constexpr OutsideButton FORUM{"forumButton", "settingsGameForumButtonText"};

// The pressed skin is looked up by suffix, so an image named here needs a "-pressed" twin in the
// lobby assets.
std::shared_ptr<Button> imageButton(const std::string& image)
{
    auto button = make<Button>();
    button->setDefaultSkin(LobbyAssets::manager().getImage(image));
    button->setDownSkin(LobbyAssets::manager().getImage(image + "-pressed"));
    return button;
}

} // namespace

// The player is held by reference, so it must outlive the popup.
SettingPopup::SettingPopup() : PopupBase(NEW_POP_UP_WIDTH, NEW_POP_UP_HEIGHT), _player(signedInPlayer())
{
    setBackground();
}

std::string SettingPopup::supportMailAddress()
{
    // The desktop says "Android" too: support tells the two store builds apart, and it is not one of them.
    const std::string platform = DeviceHelper::isIOS() ? "iOS" : "Android";
    // The localized subject takes platform, app version and account id, in that order. Without an
    // id the last one is empty text, so the mail can still be written.
    const auto subject =
        StringUtils::format(Localization::getText("supportMailSubject"), platform, Constants::CLIENT_APP_VERSION(),
                            AccountManager::instance().clide().value_or(""));
    // Subject and body are encoded separately, so that a "&" or "?" inside them cannot be taken
    // for the separators, which stay plain.
    return "mailto:" + Constants::SUPPORT_EMAIL() + "?subject=" + percentEncoded(subject) +
           "&body=" + percentEncoded(Localization::getText("supportMailBody"));
}

// Children are placed by anchors, some relative to a sibling made just before, so a caption or
// divider must follow the object it hangs from. The switches and the link button are kept in
// fields because later handlers change them.
void SettingPopup::onInitialize()
{
    const auto title =
        addChild(make<Label>(UITheme::bmFrontenacBoldFortyWhiteCenterTextRenderer, Localization::getText("settings")));
    title->setName("settingsTitle");
    setLayoutData(*title, AnchorLayoutData{.top = 28, .horizontalCenter = 0});
    const auto titleDivider = addChild(LobbyAssets::manager().getImage("title-divider"));
    setLayoutData(*titleDivider, AnchorLayoutData{.top = 6, .horizontalCenter = 0, .topAnchorDisplayObject = title});

    _musicSwitch = addSwitchRow("music", SWITCH_ROWS_TOP);
    setLayoutData(*addChild(LobbyAssets::manager().getImage("divider")),
                  AnchorLayoutData{.top = SWITCH_ROWS_TOP + 62, .horizontalCenter = 0});
    // The sound row starts at 130 + 84 = 214, which leaves the divider at 192 between the two
    // rows.
    _soundSwitch = addSwitchRow("sound", SWITCH_ROWS_TOP + 84);

    addAccountButton("changeNameButton", "button_gameRules", "settingsChangeUserNameButtonText", -ACCOUNT_BUTTON_OFFSET,
                     &SettingPopup::openNameChange);
    addAccountButton("gameRulesButton", "button_gameRules", "settingsGameRulesButtonText", 0,
                     &SettingPopup::openGameRules);
    addAccountButton("resetAccountButton", "button_sendHome", "settingsResetAccountButtonText", ACCOUNT_BUTTON_OFFSET,
                     &SettingPopup::openAccountReset);

    addIconButton(SUPPORT_MAIL.name, imageButton("button_email"), SUPPORT_MAIL.captionId, -2)
        ->onTriggered.add(*this, &SettingPopup::composeSupportMail);
    addIconButton(FORUM.name, imageButton("button_forum"), FORUM.captionId, -1)
        ->onTriggered.add(*this, &SettingPopup::openForum);
    // The link caption keeps its own capitals, because startLinkCooldown and showLinkAnswer later
    // set their texts as they are. With capitals here, the caption would change its look after the
    // first request.
    _linkButton = addIconButton("linkDeviceButton", createButtonWithStyle(UITheme::BUTTON_GAME_SERVICES_STYLE),
                                "settingsLinkDeviceText", 0, false);
    _linkButton->onTriggered.add(*this, &SettingPopup::requestLink);
    addIconButton("languageButton", imageButton("button_language"), "settingsLanguageButtonText", 1)
        ->onTriggered.add(*this, &SettingPopup::openLanguages);
    addIconButton("creditsButton", imageButton("button_credits"), "settingsCreditButtonText", 2)
        ->onTriggered.add(*this, &SettingPopup::openCredits);

    const auto close = addChild(createButtonWithStyle(UITheme::BUTTON_CLOSE_STYLE));
    close->setName("closeButton");
    close->onTriggered.add(*this, &SettingPopup::onCloseButton);
    setLayoutData(*close, AnchorLayoutData{.top = -25, .right = -25});
}

// The text id serves twice: it finds the label's text, and with "Switch" added it names the
// toggle. The handlers are not attached here but in onAddedToStage, once the saved state is in.
std::shared_ptr<ToggleSwitch> SettingPopup::addSwitchRow(const std::string& textId, double top)
{
    constexpr double TRACK_END = 18;
    constexpr double TRACK_MIDDLE = 44;

    const auto label = addChild(
        make<Label>(UITheme::bmFrontenacTwentyNineWhiteLeftTextRenderer, toUpperCase(Localization::getText(textId))));
    // Label and toggle are inset by the same amount from opposite edges, half the popup's width
    // less 200, so the row is 400 wide and centred at any popup width.
    setLayoutData(*label, AnchorLayoutData{.top = top + 4, .left = NEW_POP_UP_WIDTH / 2 - ROW_HALF_WIDTH});

    const auto& assets = EmbeddedAssets::manager();
    const auto toggle = addChild(make<ToggleSwitch>());
    toggle->setName(textId + "Switch");
    toggle->setOnTrackSkin(assets.getScale3Image("toggleTrackOn", TRACK_END, TRACK_MIDDLE));
    toggle->setOffTrackSkin(assets.getScale3Image("toggleTrackOff", TRACK_END, TRACK_MIDDLE));
    toggle->thumb().setDefaultSkin(assets.getImage("toggle_thumb"));
    toggle->thumb().setDownSkin(assets.getImage("toggle_thumb-pressed"));
    setLayoutData(*toggle, AnchorLayoutData{.top = top, .right = NEW_POP_UP_WIDTH / 2 - ROW_HALF_WIDTH});
    return toggle;
}

// The offset moves the button's centre from the popup's centre: -215, 0 and 215 give three evenly
// spaced buttons. The handler is a member of this class, bound to this popup.
void SettingPopup::addAccountButton(const std::string& name, const std::string& image, const std::string& textId,
                                    double offset, void (SettingPopup::*onPress)())
{
    const auto button = addChild(imageButton(image));
    button->setName(name);
    button->setLabelFactory(TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 20));
    button->setLabel(Localization::getText(textId));
    button->setPadding(Insets{.right = 10, .left = 10});
    button->onTriggered.add(*this, onPress);
    setLayoutData(*button, AnchorLayoutData{.top = ACCOUNT_ROW_TOP, .horizontalCenter = offset});
}

// Columns count from the middle one, 0, so column -2 is centred 280 to the left and column 2 as
// far to the right. The button must be a child before the caption is laid out, as the caption is
// anchored to it.
std::shared_ptr<Button> SettingPopup::addIconButton(const std::string& name, std::shared_ptr<Button> button,
                                                    const std::string& captionId, int column, bool capitals)
{
    button->setName(name);
    addChild(button);
    setLayoutData(*button, AnchorLayoutData{.bottom = ICON_ROW_BOTTOM + 40, .horizontalCenter = column * ICON_SPACING});

    const auto text = Localization::getText(captionId);
    const auto caption =
        addChild(make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::ROBOTO_BOLD_DESC(), 15),
                             capitals ? toUpperCase(text) : text));
    // sayCannotOpen and restoreAddressCaptions look the caption up by this name; with another
    // suffix their casts would give null and the notice would silently not appear.
    caption->setName(name + "Caption");
    caption->setWidth(CAPTION_WIDTH);
    setLayoutData(*caption, AnchorLayoutData{
                                .top = 6, .horizontalCenter = column * ICON_SPACING, .topAnchorDisplayObject = button});
    // Kept because the link answers and the cooldown rewrite this caption directly instead of
    // searching for it.
    if (name == "linkDeviceButton")
        _linkCaption = caption;
    return button;
}

void SettingPopup::onAddedToStage()
{
    PopupBase::onAddedToStage();
    // The state first and the handlers after it, so that opening changes nothing.
    const auto& setting = _player.playerTokens().setting();
    _musicSwitch->setSelected(setting.musicOnOrDefault());
    _soundSwitch->setSelected(setting.soundOnOrDefault());
    _musicSwitch->changed.add(*this, &SettingPopup::onMusicChanged);
    _soundSwitch->changed.add(*this, &SettingPopup::onSoundChanged);
}

void SettingPopup::onDispose()
{
    // A popup disposed of before onInitialize has run has no switches yet, hence the null check.
    for (const auto& toggle : {_musicSwitch, _soundSwitch}) {
        if (toggle)
            toggle->changed.remove(*this);
    }
    // Drops a pending cooldown, whose call would otherwise touch the link button and caption after
    // disposal.
    _linkCooldown.reset();
    PopupBase::onDispose();
}

// The setting is changed before saveSettings, which would otherwise store the old value. The audio
// follows at once, so the player hears the effect while the popup is still open.
void SettingPopup::onMusicChanged()
{
    const bool on = _musicSwitch->isSelected();
    _player.playerTokens().setting().musicOn = on;
    AudioHelper::instance().setMusicOn(on);
    _player.saveSettings();
}

void SettingPopup::onSoundChanged()
{
    const bool on = _soundSwitch->isSelected();
    _player.playerTokens().setting().soundOn = on;
    AudioHelper::instance().setSoundOn(on);
    _player.saveSettings();
}

// Hides only the content; this popup itself stays alive beneath to receive the sub-popup's events.
// The caller has to arrange for showContent, or the settings stay invisible after the sub-popup
// has gone.
void SettingPopup::showInPlace(const std::shared_ptr<PopupBase>& popUp)
{
    hideContent();
    PopUpManager::instance().addPopUp(popUp, false);
}

void SettingPopup::openNameChange()
{
    const auto popUp = make<ChangeUserNamePopup>();
    // The name is saved before USERNAME_CHANGED goes out, so that whoever refreshes on that event
    // reads the new name.
    popUp->addEventListener(ChangeProfileNameEvent::UPDATE, *this, [this](const ChangeProfileNameEvent& event) {
        _player.saveProfileName(event.name);
        dispatchEvent(Event(USERNAME_CHANGED));
    });
    // Tied to disposal rather than to the confirmed name, so the settings also return when the
    // player closes the popup without a change.
    popUp->disposing.add(*this, [this] { showContent(); });
    showInPlace(popUp);
}

void SettingPopup::openGameRules()
{
    const auto popUp = make<GameBiblePopUp>();
    popUp->disposing.add(*this, [this] { showContent(); });
    showInPlace(popUp);
}

void SettingPopup::openAccountReset()
{
    // A reset leaves this popup hidden: the reload that follows removes it.
    showInPlace(make<ResetUserWarningPopUp>(Callback<>{*this, [this] { showContent(); }},
                                            Callback<>{*this, [this] { dispatchEvent(Event(REQUEST_USER_RESET)); }}));
}

void SettingPopup::composeSupportMail()
{
    openOutside(supportMailAddress(), SUPPORT_MAIL.name);
}

void SettingPopup::openForum()
{
    openOutside(Constants::GAME_FORUM(), FORUM.name);
}

// The button's name is captured by value: the callers pass a literal, so the string here is a
// temporary that is gone once this call returns, while the failure may be reported later.
void SettingPopup::openOutside(const std::string& address, const std::string& buttonName)
{
    Platform::current().addressOpener().open(address, {*this, [this, buttonName] { sayCannotOpen(buttonName); }});
}

void SettingPopup::sayCannotOpen(const std::string& buttonName)
{
    // Restoring first clears a notice still shown under the other button and cancels its timer, so
    // at most one of the two captions carries the notice and it gets its full three seconds.
    restoreAddressCaptions();
    if (const auto caption = std::dynamic_pointer_cast<Label>(getChildByName(buttonName + "Caption"))) {
        // The notice may be longer than the caption's fixed width of 136, so it has to wrap.
        caption->setWordWrap(true);
        caption->setText(Localization::getText("addressCannotOpen"));
    }
    mainScheduler().delayCall(_addressNotice, ADDRESS_NOTICE_SECONDS, [this] { restoreAddressCaptions(); });
}

// Resets both captions without needing to know which one was changed. The texts are looked up and
// capitalized again, just as addIconButton first set them, so nothing has to be remembered.
void SettingPopup::restoreAddressCaptions()
{
    _addressNotice.reset();
    for (const OutsideButton& button : {SUPPORT_MAIL, FORUM}) {
        if (const auto caption = std::dynamic_pointer_cast<Label>(getChildByName(std::string(button.name) + "Caption")))
            caption->setText(toUpperCase(Localization::getText(button.captionId)));
    }
}

void SettingPopup::requestLink()
{
    // The cooldown starts before the request goes out. An answer that arrives during the dispatch
    // then replaces it with its own, rather than being cut short by one started afterwards.
    startLinkCooldown();
    dispatchEvent(Event(GAME_ACCOUNT_LINK_REQUEST));
}

void SettingPopup::openLanguages()
{
    PopUpManager::instance().addPopUp(make<LanguageChangePopUp>());
}

void SettingPopup::openCredits()
{
    PopUpManager::instance().addPopUp(make<CreditsPopUp>());
}

void SettingPopup::onCloseButton()
{
    // The switches have already saved each change; this reports the settings once on closing,
    // however often they were flipped.
    _player.updateSettings();
    close();
}

// Disables the button and, a second later, restores both its caption and its use. Resetting first
// drops a running countdown: with a request at 0 s and an answer at 0.6 s, the caption returns at
// 1.6 s, not at 1 s, so the answer can be read for its whole second.
void SettingPopup::startLinkCooldown()
{
    _linkCooldown.reset();
    _linkButton->setEnabled(false);
    mainScheduler().delayCall(_linkCooldown, LINK_COOLDOWN_SECONDS, [this] {
        _linkCaption->setText(Localization::getText("settingsLinkDeviceText"));
        _linkButton->setEnabled(true);
    });
}

// Needs the caption and button from onInitialize, so an answer may only be passed in once the
// popup has been initialized.
void SettingPopup::showLinkAnswer(const std::string& textId)
{
    _linkCaption->setText(Localization::getText(textId));
    startLinkCooldown();
}

} // namespace tarrowind
