/*
 * Reveals the rating prompt in stages and sends the player's answer as an event. onInitialize()
 * collects the parts in _items, onAddedToStage() makes them transparent, and onAnimateInComplete()
 * plays the stars and, after a delay, calls showItems(), whose last fade turns touch on. The rate
 * and remind buttons go through answer(), which sends the event after or before closing; the close
 * button sends DISMISSED from its own handler.
 */
#include "game/features/settings/rating/AppRatingPopUp.h"

#include "engine/animation/Scheduler.h"
#include "engine/animation/Tween.h"
#include "engine/display/Image.h"
#include "engine/movies/Movie.h"
#include "engine/render/Filter.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "game/core/Constants.h"
#include "game/core/EventTracker.h"
#include "game/model/content/Localization.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/StringUtils.h"

#include <fmt/core.h>

namespace tarrowind {

AppRatingPopUp::AppRatingPopUp() : PopupBase(NEW_POP_UP_WIDTH, NEW_POP_UP_HEIGHT)
{
    setBackground();
    // Untouchable from its fade-in until its items have come in.
    setIsTouchableOnAnimateInComplete(false);
}

void AppRatingPopUp::onInitialize()
{
    ExtendedAssetManager& lobby = LobbyAssets::manager();
    // Held on its first frame until the popup has faded in.
    _stars = lobby.createAnimationMovieInstance("rating", "Stars");
    // Without the movie the prompt simply has no stars; onAnimateInComplete() makes the same test.
    if (_stars) {
        _stars->setName("ratingStars");
        _stars->stop();
        _stars->setVisible(false);
        addChild(_stars)->setPosition(NEW_POP_UP_WIDTH / 2, 85);
    }

    // Doubled braces are fmt's escape for single ones, so rule("big", 50) begins with
    // ".big{font-family: " and ends with "}".
    const auto rule = [](std::string_view name, int size) {
        return fmt::format(".{}{{font-family: {}; font-size: {}; color: #ffffff; text-align: center}}", name,
                           FontHelper::FRONTENAC_BOLD(), size);
    };
    const auto title = createLabel(TextRenderUtils::createHtmlRenderer(rule("big", 50) + rule("normal", 45)));
    title->setName("appRatingPopUpTitle");
    // The class names have to match those of the two rules above, which give the spans their font
    // sizes.
    title->setText(StringUtils::format(Localization::getText("appRatingPopUpTitle"),
                                       StringUtils::generateClassSpanStrings({"big", "normal"})));
    setLayoutData(*title, AnchorLayoutData{.top = 135, .right = 40, .left = 40});

    const auto divider = addChild(lobby.getImage("divider"));
    setLayoutData(*divider, AnchorLayoutData{.top = 300, .horizontalCenter = 0});

    const auto share = createLabel(TextRenderUtils::createCenteredRenderer(FontHelper::ROBOTO_DESC(), 22, 0xB4B4B4));
    share->setName("appRatingPopUpShare");
    share->setText(Localization::getText("appRatingPopUpShare"));
    setLayoutData(*share, AnchorLayoutData{.top = 325, .right = 60, .left = 60});

    const auto rate = addAnswerButton("rateButton", "appRatingPopUpRateUs", RATE_TINT);
    rate->onTriggered.add(*this, [this] { answer(RATE_CLICKED, true); });
    setLayoutData(*rate, AnchorLayoutData{.bottom = 30, .horizontalCenter = 0});

    const auto fiveStars = addChild(lobby.getImage("fiveStars"));
    setLayoutData(*fiveStars, AnchorLayoutData{.bottom = 100, .horizontalCenter = 0});

    const auto remind = addAnswerButton("remindButton", "appRatingPopUpRemind", REMIND_TINT);
    remind->onTriggered.add(*this, [this] { answer(LATER_CLICKED, false); });
    setLayoutData(*remind, AnchorLayoutData{.right = 30, .bottom = 30});

    addCloseButton(20);
    const auto close = getChildByName("closeButton");
    // The button is looked up by name, so addCloseButton() has to come first. The cast to a
    // reference throws if the child is not a Button.
    dynamic_cast<Button&>(*close).onTriggered.add(*this, [this] { dispatchEvent(Event(DISMISSED)); });

    // The close button must stay last, because showItems() ties the return of touch to the last
    // entry. The stars are left out: they are switched by visibility, not faded.
    _items = {rate, remind, divider, fiveStars, title, share, close};
}

void AppRatingPopUp::onAddedToStage()
{
    // Reaches only what onInitialize() has already put in the list.
    for (const auto& item : _items)
        item->setAlpha(0);
    PopupBase::onAddedToStage();
    EventTracker::logEvent(Constants::EVENT_RATE_POPUP_SHOWED);
}

void AppRatingPopUp::onAnimateInComplete()
{
    // Touch returns when the last fade ends, 0.25 + 0.5 = 0.75 after this point by the two
    // constants.
    setTouchable(false);
    if (_stars) {
        _stars->setVisible(true);
        _stars->playOnce();
        // The popup itself advances the movie on each frame, until onClose() removes the handler.
        enterFrame().add(*this, [this](double seconds) { _stars->advanceTime(seconds); });
    }
    mainScheduler().delayCall(*this, ITEMS_DELAY, [this] { showItems(); });
}

void AppRatingPopUp::onClose()
{
    enterFrame().remove(*this);
}

void AppRatingPopUp::showItems()
{
    for (const auto& item : _items) {
        // Made anew for each item, since the options are moved into the tween.
        TweenOptions options{.alpha = 1};
        // The close button comes last, and with it the touch.
        if (item == _items.back())
            options.onComplete = {*this, [this] { setTouchable(true); }};
        mainScheduler().tween(*item, ITEMS_FADE, std::move(options));
    }
}

// The shift that halves the tint pushes each channel's lowest bit into the channel below, and the
// mask clears it: 0xFFD766 becomes 0x7FEBB3, then 0x7F6B33.
std::shared_ptr<Button> AppRatingPopUp::addAnswerButton(const char* name, const char* textId, std::uint32_t tint)
{
    auto& pack = EmbeddedAssets::manager();
    const auto button = addChild(make<Button>());
    button->setName(name);
    const auto skin = [&](const char* image, std::uint32_t color) {
        auto picture = pack.getImage(image);
        picture->setColor(color);
        return picture;
    };
    button->setDefaultSkin(skin("button", tint));
    // Pressed, each channel of the tint is halved.
    button->setDownSkin(skin("button-pressed", tint >> 1 & 0x7F7F7F));
    button->setLabelFactory(TextRenderUtils::createRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 24));
    button->setLabelOffset(0, -5);
    button->setLabelFilter(BlurFilter::createDropShadow(2));
    button->setLabel(Localization::getText(textId));
    return button;
}

void AppRatingPopUp::answer(EventType<Event> type, bool afterClosing)
{
    // The first answer wins: another touch while the popup is closing is dropped.
    if (isClosing())
        return;
    if (afterClosing) {
        // The type is captured by value, because the callback can run after this method has
        // returned.
        close([this, type] { dispatchEvent(Event(type)); });
        return;
    }
    // Sent before close() is called, so the listeners hear the answer while the popup is still
    // open.
    dispatchEvent(Event(type));
    close();
}

} // namespace tarrowind
