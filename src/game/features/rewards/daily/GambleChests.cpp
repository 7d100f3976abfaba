/*
 * Runs the view of a chest gamble: a row of chests with stake tags first, then the chest that
 * opens on the outcome. The row is built hidden, startAnimation fades it in and opens it to touch,
 * and the first pick closes it again and is announced by signal. The result is told in its
 * constructor whether the gamble was won, and plays its movies frame by frame until both have
 * stopped. Neither view charges the stake or draws the outcome.
 */
#include "game/features/rewards/daily/GambleChests.h"

#include "engine/animation/Scheduler.h"
#include "engine/display/Image.h"
#include "engine/display/SlicedImage.h"
#include "engine/movies/Movie.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "game/model/content/Localization.h"
#include "game/ui/FontHelper.h"
#include "game/ui/GlobalParticleLayer.h"
#include "game/ui/MenuParts.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/utils/StringUtils.h"

namespace tarrowind {

namespace {

constexpr std::uint32_t TAG_GREY = 0x5A5A5A;
constexpr double CHEST_GAP = 80;
constexpr double TAG_OVERLAP = 10;
constexpr double CAPTION_GAP = 25;
constexpr double CAPTION_HEIGHT = 32;
constexpr double LABEL_MARGIN = 6;
constexpr int CHEST_COUNT = 3;

std::shared_ptr<Movie> dailyMovie(std::string_view symbol)
{
    return DailyRewardAssets::manager().createAnimationMovieInstance("dailyRewardResources", symbol);
}

} // namespace

GambleBetContainer::GambleBetContainer() : SpriteBase(true, 0, 0)
{
    setName("gambleBet");
}

// The tag takes the size of its button, and the icon and label are fitted into that. Both let
// touches through, so a tap on them still reaches the button.
void GambleBetContainer::onInitialize()
{
    const auto& assets = DailyRewardAssets::manager();
    const auto button = addChild(make<Button>());
    button->setDefaultSkin(assets.getImage("button-bet"));
    button->setDownSkin(assets.getImage("button-bet-pressed"));
    button->validate();
    const double width = button->width();
    const double height = button->height();
    setSize(width, height);
    button->onTriggered.add(*this, [this] { onTriggered.dispatch(); });

    const auto icon = addChild(LobbyAssets::manager().getImage(_isGems ? "gems" : "coin"));
    icon->setTouchable(false);
    // A picture without height would make the scale a division by zero. On a button 40 high, an
    // icon 64 high is scaled by 0.5, to 32.
    if (icon->height() > 0)
        icon->setScale(height * 0.8 / icon->height());
    // The width is read after scaling, so the icon ends 8 from the right edge whatever its first
    // size.
    icon->setPosition(width - icon->width() - 8, (height - icon->height()) / 2);

    const auto label =
        addChild(make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 20, TAG_GREY),
                             StringUtils::format(Localization::getText("gambleBetContainerBetText"), _betAmount)));
    label->setTouchable(false);
    label->validate();
    // A stake that is written longer than the room beside the icon is drawn smaller, never under it.
    const double room = icon->x() - 2 * LABEL_MARGIN;
    // With the icon at x 100, the room is 100 - 12 = 88. Where nothing is left beside the icon,
    // the label keeps its size.
    if (room > 0)
        label->setScale(MenuParts::scaleToFit(label->width(), room));
    // A label that fits the room is at least 6 from the edge by the halving alone; the lower bound
    // holds the margin where there was no room.
    label->setPosition(std::max(LABEL_MARGIN, (icon->x() - label->width()) / 2), (height - label->height()) / 2);
}

// Asks whether a cost is given, not how large it is: a day with a coin cost of 0 and a gem cost of
// 5 has a stake of 0 coins.
bool GambleChests::stakeIsGems(const proto::DailyRewardsTO& day)
{
    return !day.coinsCost && day.gemsCost;
}

// Follows stakeIsGems, so the number and the icon on a tag agree: 100 coins and 5 gems give 100.
// Without either cost it is 0.
int GambleChests::stake(const proto::DailyRewardsTO& day)
{
    return stakeIsGems(day) ? day.gemsCost.value_or(0) : day.coinsCost.value_or(0);
}

// Checks coins first, as stakeIsGems does, so the shower is of the currency on the tags. pick
// skips the effect on null.
const char* GambleChests::showerFor(const proto::DailyRewardsTO& day)
{
    if (day.coinsCost)
        return "coinShower";
    return day.gemsCost ? "crystalShower" : nullptr;
}

// The day is kept, as onInitialize reads it for the tags and pick reads it again for the shower.
GambleChests::GambleChests(proto::DailyRewardsTO day) : SpriteBase(false, 0, 0), _day(std::move(day))
{
    setName("gambleChests");
}

void GambleChests::onInitialize()
{
    setVisible(false);
    double x = 0;
    // The tallest chest sets the height, so that all the tags stand on one line.
    double chestHeight = 0;
    for (int i = 0; i < CHEST_COUNT; ++i) {
        Chest chest{.holder = addChild(make<Container>()), .movie = dailyMovie("Chest1")};
        chest.holder->setName("chest" + std::to_string(i + 1));
        if (chest.movie) {
            const auto box = chest.movie->bounds();
            // Moves the movie's top left corner to the holder's origin: with bounds that start at
            // x -12, it goes to 12.
            chest.movie->setPosition(-box.x, -box.y);
            chest.holder->addChild(chest.movie);
            chestHeight = std::max(chestHeight, box.height);
        }
        chest.holder->setX(x);
        // Chests 100 wide stand at 0, 180 and 360. x ends at 540, one gap too far, which rowWidth
        // takes off again: 460.
        x += chest.holder->width() + CHEST_GAP;
        chest.taps = std::make_unique<TapTracker>(*chest.holder);
        chest.taps->tapped.add(*this, [this, holder = chest.holder.get()] { pick(*holder); });
        _chests.push_back(std::move(chest));
    }

    // A second pass, because chestHeight is final only once every chest has been made.
    for (const auto& chest : _chests) {
        auto tag = make<GambleBetContainer>();
        tag->setIsGems(stakeIsGems(_day));
        tag->setBetAmount(stake(_day));
        addChild(tag);
        tag->validate();
        tag->setPosition(chest.holder->x() + (chest.holder->width() - tag->width()) / 2, chestHeight - TAG_OVERLAP);
        // Captures the plain pointer: a shared one, held by the tag's own signal, would keep the
        // tag alive for good. _tags owns it.
        tag->onTriggered.add(*this, [this, tag = tag.get()] { pick(*tag); });
        _tags.push_back(std::move(tag));
    }

    _caption = addChild(make<LayoutGroup>(AnchorLayout{}));
    _caption->setBackgroundSkin(DailyRewardAssets::manager().getScale9Image("messageShadow", 30, 10, 69.5, 16));
    const auto text =
        _caption->addChild(make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 24),
                                       Localization::getText("gambleChestGambleText")));
    text->validate();
    _caption->setSize(text->width() + 60, CAPTION_HEIGHT);
    setLayoutData(*text, centerInParent());
    _caption->setTouchable(false);
    const double rowWidth = x - CHEST_GAP;
    const auto& firstTag = *_tags.front();
    _caption->setPosition((rowWidth - _caption->width()) / 2, firstTag.y() + firstTag.height() + CAPTION_GAP);
    setSize(std::max(rowWidth, _caption->width()), _caption->y() + CAPTION_HEIGHT);
}

void GambleChests::onAddedToStage()
{
    // The row stays hidden until its entrance, without the usual fade.
}

// Needs the row that onInitialize built. The chests start 0.25 seconds apart and take 0.5 each, so
// the last is done after 1 second.
void GambleChests::startAnimation()
{
    for (const auto& child : children())
        child->setAlpha(0);
    setVisible(true);
    auto& scheduler = mainScheduler();
    for (std::size_t i = 0; i < _chests.size(); ++i) {
        TweenOptions fade{.alpha = 1, .delay = 0.25 * static_cast<double>(i)};
        if (i + 1 == _chests.size()) {
            // Only the last chest carries this: tags and caption appear at once when it is fully
            // visible. Touch is opened after the signal, and until then pick refuses.
            fade.onComplete = {*this, [this] {
                                   for (const auto& tag : _tags)
                                       tag->setAlpha(1);
                                   _caption->setAlpha(1);
                                   animationFinishedSignal.dispatch();
                                   setTouchable(true);
                               }};
        }
        scheduler.tween(*_chests[i].holder, 0.5, std::move(fade));
    }
    // The movies advance with the frames of their holders, from the entrance on.
    for (auto& chest : _chests) {
        if (chest.movie)
            chest.holder->enterFrame().add(
                *this, [movie = chest.movie.get()](double seconds) { movie->advanceTime(seconds); });
    }
}

// The first pick counts, whether of a chest or a tag. _picked is never cleared, so even if touch
// is opened again, no second one gets through.
void GambleChests::pick(DisplayObject& picked)
{
    if (_picked || !touchable())
        return;
    _picked = true;
    setTouchable(false);
    // Half a tag is added to the corner of what was picked: for a tag that is its centre, and a
    // chest uses the same offset from its own corner.
    const double halfTagWidth = _tags.front()->width() / 2;
    const double halfTagHeight = _tags.front()->height() / 2;
    const auto position = picked.localToGlobal({0, 0});
    if (const char* shower = showerFor(_day))
        GlobalParticleLayer::addOneShotAnimation(shower, LobbyAssets::manager(),
                                                 {position.x + halfTagWidth, position.y + halfTagHeight});
    boxClickedSignal.dispatch();
}

void GambleChests::onDispose()
{
    boxClickedSignal.removeAll();
    SpriteBase::onDispose();
}

GambleChestResult::GambleChestResult(bool won) : SpriteBase(false, 0, 0), _won(won)
{
    setName(won ? "gambleWon" : "gambleLost");
}

// Both movies wait on their first frame until playAnimation.
void GambleChestResult::onInitialize()
{
    _chest = addChild(dailyMovie("Chest2"));
    _sign = addChild(dailyMovie(_won ? "X2" : "NoLuck"));
    for (const auto& movie : {_chest, _sign}) {
        if (movie) {
            movie->goTo(0);
            movie->stop();
        }
    }
    if (_sign)
        _sign->setX(_won ? 50 : 25);
    setAlpha(0);
}

void GambleChestResult::playAnimation()
{
    for (const auto& movie : {_chest, _sign}) {
        if (movie)
            movie->playOnce();
    }
    // The handler belongs to _frames, so it can be taken off without touching the view's other
    // handlers.
    enterFrame().add(_frames, [this](double seconds) { onFrame(seconds); });
}

// Drives both movies and ends with the longer: of 1 and 2 seconds, the signal comes after 2. If
// neither movie exists, the first frame already finishes.
void GambleChestResult::onFrame(double seconds)
{
    bool playing = false;
    for (const auto& movie : {_chest, _sign}) {
        if (movie && movie->isPlaying()) {
            movie->advanceTime(seconds);
            // Asked again after the advance, as that step may have been the movie's last.
            playing = playing || movie->isPlaying();
        }
    }
    if (playing)
        return;
    // The handler goes before the signal, so one play announces its end once.
    _frames.reset();
    animationFinishedSignal.dispatch();
}

void GambleChestResult::onDispose()
{
    // Disposed halfway through, the view stops its frames and sends no finishing signal.
    _frames.reset();
    SpriteBase::onDispose();
}

} // namespace tarrowind
