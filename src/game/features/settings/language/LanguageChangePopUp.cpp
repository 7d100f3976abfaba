/*
 * Shows one tile for each offered language and turns the player's choice into a single
 * LANGUAGE_SELECTED event. A tile leads to select(), which changes the highlight, the name line
 * and the confirm button together. The button asks in a second popup, whose first callback reaches
 * confirm(). _selected and _isConfirmed carry the state between these steps.
 */
#include "game/features/settings/language/LanguageChangePopUp.h"

#include "base/Unicode.h"
#include "engine/display/SlicedImage.h"
#include "engine/render/Filter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/scrolling/ScrollContainer.h"
#include "game/features/settings/language/LanguageListItemRenderer.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/model/player/PlayerProfile.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/audio/AudioHelper.h"
#include "game/ui/popups/ConfirmOrCancelPopup.h"
#include "game/ui/theme/UITheme.h"

#include <algorithm>

namespace tarrowind {

LanguageChangePopUp::LanguageChangePopUp() : PopupBase(NEW_POP_UP_WIDTH, NEW_POP_UP_HEIGHT)
{
    setBackground();
}

std::vector<std::string> LanguageChangePopUp::offeredLanguages()
{
    // A copy, since auto drops any reference: the sort below leaves the content's own order alone.
    auto languages = GameContent::instance().getLanguages();
    // Codes are compared in lower case, so capitals do not form a group of their own: "de", "EN",
    // "fr" rather than "EN", "de", "fr".
    std::ranges::sort(languages, {}, [](const std::string& code) { return toLowerCase(code); });
    return languages;
}

void LanguageChangePopUp::onInitialize()
{
    const auto title = addChild(make<Label>(UITheme::bmFrontenacBoldFortyWhiteCenterTextRenderer,
                                            Localization::getText("languageChangePopUpTitle")));
    setLayoutData(*title, AnchorLayoutData{.top = 28, .horizontalCenter = 0});

    _list = addChild(make<ScrollContainer>(TiledRowsLayout{.gap = TILE_GAP, .verticalAlign = VerticalAlign::Top}));
    _list->setName("languageList");
    _list->setSize(NEW_POP_UP_WIDTH - 2 * LIST_SIDE, LIST_HEIGHT);
    _list->setHorizontalScrollPolicy(ScrollPolicy::Off);
    setLayoutData(*_list, AnchorLayoutData{.top = 100, .left = LIST_SIDE});

    const auto line = addChild(make<LayoutGroup>(HorizontalLayout{.verticalAlign = VerticalAlign::Middle}));
    // Gets no text here. select() writes the name once there is a choice.
    _selectedName = line->addChild(make<Label>(
        TextRenderUtils::createRenderer(FontDescription{.fontName = FontHelper::WORLD_FONT, .bold = true}, 22)));
    _selectedName->setName("selectedLanguageName");
    line->addChild(make<Label>(TextRenderUtils::createRenderer(FontHelper::uprightWorldFont(), 22),
                               Localization::getText("selectedLanguageSuffix")));
    // The list ends at 100 + 276 = 376 and the line starts 14 below it, at 390. The 100 repeats
    // the list's own top, so the two have to change together.
    setLayoutData(*line, AnchorLayoutData{.top = 100 + LIST_HEIGHT + 14, .horizontalCenter = 0});

    _confirmButton = addChild(createButtonWithStyle(UITheme::BUTTON_BLUE_STYLE));
    _confirmButton->setName("confirmLanguageButton");
    _confirmButton->setLabel(Localization::getText(Localization::CONFIRM));
    _confirmButton->onTriggered.add(*this, &LanguageChangePopUp::askToConfirm);
    // Nothing to confirm until a language is chosen: the request cannot go without one.
    _confirmButton->setEnabled(false);
    setLayoutData(*_confirmButton, AnchorLayoutData{.bottom = 24, .horizontalCenter = 0});

    for (const auto& language : offeredLanguages()) {
        const auto tile = _list->addChild(make<LanguageListItemRenderer>(language));
        // The handler keeps its own copy of the code, because the vector being looped over is gone
        // once the loop ends.
        tile->onTriggered.add(*this, [this, language] { select(language); });
        _tiles.push_back(tile);
    }

    // A language that is not offered leaves every tile as it is, and the line without a name.
    const auto& current = signedInPlayer().profile().lang();
    // This has to come after the tiles, the name label and the button are made, as select() writes
    // to all of them.
    if (std::ranges::any_of(_tiles, [&](const auto& tile) { return tile->language() == current; }))
        select(current);

    addCloseButton(25);
}

void LanguageChangePopUp::select(const std::string& language)
{
    _selected = language;
    for (const auto& tile : _tiles)
        tile->setSelected(tile->language() == language);
    _selectedName->setText(Localization::getText("lang_" + language));
    // A tile touched after the confirmation can still move the highlight, but it cannot enable the
    // button again.
    _confirmButton->setEnabled(!_isConfirmed);
}

void LanguageChangePopUp::askToConfirm()
{
    // confirm() dereferences _selected without a test of its own. It relies on this check, and on
    // select() never emptying the choice again.
    if (!_selected || _isConfirmed)
        return;
    PopUpManager::instance().addPopUp(make<ConfirmOrCancelPopup>(
        Localization::getText("changeLanguageConfirmTitle"), Callback<>{*this, &LanguageChangePopUp::confirm},
        Callback<>{}, Localization::getText("changeLanguageConfirmMessage")));
}

void LanguageChangePopUp::confirm()
{
    // A second confirmation, before the reload has removed this popup, would start a second reload.
    if (_isConfirmed)
        return;
    _isConfirmed = true;
    _confirmButton->setEnabled(false);
    // The profile is changed before the event goes out, so its listeners already find the new
    // language there.
    signedInPlayer().profile().setLang(*_selected);
    dispatchEvent(LanguageSelectedEvent(LANGUAGE_SELECTED, *_selected));
}

} // namespace tarrowind
