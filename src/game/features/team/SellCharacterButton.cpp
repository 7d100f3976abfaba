/*
 * Shows one of three states for a card and, when tapped, passes that card to the listeners of its
 * signal.
 */
#include "game/features/team/SellCharacterButton.h"

#include "engine/display/Image.h"
#include "engine/display/SlicedImage.h"
#include "game/model/cards/CharacterCard.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/PlayerProfile.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/theme/UITheme.h"

namespace tarrowind {

SellCharacterButton::SellCharacterButton()
{
    setName("sellButton");
    setSize(SIZE.width, SIZE.height);
    setLabelFactory(TextRenderUtils::createRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 22));
}

// The card must not be null. Missing prices are checked first, so a card that has none and is also
// in a team reads "unique". Nothing here undoes what refuse does, which is why one button serves
// one card.
void SellCharacterButton::setCard(std::shared_ptr<CharacterCard> card)
{
    _card = std::move(card);
    if (_card->sellPrices().empty()) {
        refuse("unique");
    } else if (signedInProfile().isCardIdInAnyTeam(_card->id())) {
        refuse("sellInTeam");
    } else {
        setDefaultSkin(LobbyAssets::manager().getImage("button_sendHome"));
        setDownSkin(LobbyAssets::manager().getImage("button_sendHome-pressed"));
        setLabel(Localization::getText("sellHero"));
    }
}

void SellCharacterButton::refuse(const char* reasonId)
{
    setDefaultSkin(LobbyAssets::manager().getScale9Image("send-home", 24, 24, 2, 2));
    setLabel(Localization::getText(reasonId));
    setEnabled(false);
    setFilter(UITheme::HALF_BRIGHTNESS_FILTER());
}

void SellCharacterButton::trigger()
{
    Button::trigger();
    // A tap before setCard, or after disposal, has no card to report.
    if (_card)
        triggered.dispatch(_card);
}

void SellCharacterButton::onDispose()
{
    Button::onDispose();
    // Lets go of the card and the listeners, so the button keeps neither alive.
    _card = nullptr;
    triggered.removeAll();
}

} // namespace tarrowind
