/*
 * Tests single controls through what a player does, with taps, drags and keys, and through what is
 * seen afterwards: skins, positions, text and signals. Sizes are given by plain quads used as
 * skins, so that expected positions can be worked out by hand. Several tests let a handler change
 * or dispose the control that is just calling it, since controls fire during the input itself and
 * must survive that. Where a check follows directly on a call, the result has to be there at once,
 * and where frames() stands between, it may wait for the next layout.
 */
#include "engine/render/Png.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/controls/ImageLoader.h"
#include "engine/ui/controls/ProgressBar.h"
#include "engine/ui/controls/TabBar.h"
#include "engine/ui/controls/TextInput.h"
#include "engine/ui/controls/TextRestriction.h"
#include "engine/ui/controls/ToggleSwitch.h"
#include "platform/Input.h"

#include <unistd.h>

#include <filesystem>

namespace tarrowind {
namespace {

using WidgetTest = UiFixture;

TEST_F(WidgetTest, AButtonTriggersOnlyIfTheReleaseStillHitsIt)
{
    const auto ok = stage.addChild(button(100, 40));
    logAs(ok->onTriggered, "tap");
    frames();
    const Point inside{50, 20};
    // Things that may happen between press and release. The covering quad has an alpha of 0 and
    // must still catch the touch.
    const std::pair<const char*, std::function<void()>> spoilers[] = {
        {"covered", [&] { stage.addChild(make<Quad>(100, 40))->setAlpha(0); }},
        {"disabled", [&] { ok->setEnabled(false); }},
        {"hidden", [&] { ok->setVisible(false); }},
        {"moved away", [&] { ok->setX(300); }},
        {"taken off", [&] { ok->removeFromParent(); }},
    };
    for (const auto& [what, spoil] : spoilers) {
        touch(TouchPhase::Began, inside);
        spoil();
        touch(TouchPhase::Ended, inside);
        EXPECT_EQ(takeLog(), Log{}) << what;

        stage.removeChildren();
        // The button is brought back to its first state and tapped, which shows that the spoiled
        // press has left nothing behind. The shared pointer kept it alive while it was off the
        // stage.
        stage.addChild(ok)->setEnabled(true);
        ok->setVisible(true);
        ok->setX(0);
        tap(inside);
        EXPECT_EQ(takeLog(), Log{"tap"}) << what;
    }

    // While finger 1 holds the button, a complete tap by finger 0 must not trigger it. The release
    // of finger 1 then does, which is the first of the two entries expected below.
    touch(TouchPhase::Began, inside, 1);
    tap(inside);
    EXPECT_EQ(takeLog(), Log{}) << "a second finger";
    touch(TouchPhase::Ended, inside, 1);
    // The touch area grows by 10 at the left and right and by 20 above and below, so it reaches to
    // (110, 60) and includes the point (105, 55).
    ok->setMinTouchSize(120, 80);
    tap({105, 55});
    EXPECT_EQ(takeLog(), (Log{"tap", "tap"}));
}

TEST_F(WidgetTest, AButtonShowsTheSkinOfItsStateAtItsOwnSize)
{
    const auto toggle = stage.addChild(make<ToggleButton>());
    // The name tells the skins apart. Their sizes differ on purpose: the default skin sets the
    // button's size to 50, and the others must be stretched or shrunk to it.
    const auto skin = [](const char* name, double side) {
        auto quad = make<Quad>(side, side);
        quad->setName(name);
        return quad;
    };
    toggle->setDefaultSkin(skin("up", 50));
    toggle->setDownSkin(skin("down", 10));
    toggle->setDisabledSkin(skin("off", 10));
    toggle->setDefaultSelectedSkin(skin("selected", 90));
    const auto shown = [&] {
        frames();
        EXPECT_EQ(toggle->numChildren(), 1);
        EXPECT_EQ(onStage(*toggle->getChildAt(0)), at(0, 0, 50, 50));
        return toggle->getChildAt(0)->name();
    };

    EXPECT_EQ(shown(), "up");
    touch(TouchPhase::Began, {5, 5});
    EXPECT_EQ(shown(), "down");
    // Outside the button it looks released, but the touch still belongs to it. Coming back before
    // the release makes it count.
    touch(TouchPhase::Moved, {500, 5});
    EXPECT_EQ(shown(), "up");
    touch(TouchPhase::Ended, {5, 5});
    EXPECT_EQ(shown(), "selected");
    // Switches the selection off again, so that the disabled skin is tested on an unselected
    // button.
    tap(*toggle);
    toggle->setEnabled(false);
    EXPECT_EQ(shown(), "off");
}

TEST_F(WidgetTest, AButtonCentresItsIconAndLabelTogether)
{
    const auto ok = button(200, 60);
    const auto icon = make<Quad>(20, 20);
    ok->setDefaultIcon(icon);
    ok->setLabel("Buy");
    ok->setGap(6);
    ok->setLabelOffset(0, -1);
    ok->validate();

    const Rect label = ok->children().back()->bounds();
    // The label starts 20 + 6 after the icon's left edge. Equal margins on both sides prove that
    // the two are centred as one block. The offset of -1 lifts the label from 30 to 29 and leaves
    // the icon where it was.
    EXPECT_DOUBLE_EQ(label.x, icon->x() + 26);
    EXPECT_DOUBLE_EQ(200 - label.right(), icon->x());
    EXPECT_DOUBLE_EQ(label.center().y, 29);
    EXPECT_EQ(icon->y(), 20);
}

TEST_F(WidgetTest, AButtonMayDisposeItsWholeScreenInItsHandler)
{
    auto screen = stage.addChild(box(100, 100));
    screen->addChild(make<ToggleButton>())->setSize(50, 50);
    // Only a reference, so that the test doesn't keep the button alive.
    auto& toggle = static_cast<ToggleButton&>(*screen->getChildAt(0));
    // Gives up the test's own pointer to the screen, so the button may be destroyed while it is
    // still handling the tap. It must not go on to report a change.
    toggle.onTriggered.add(scope, [&] { std::exchange(screen, nullptr)->removeFromParent(true); });
    logAs(toggle.changed, "changed");

    tap({10, 10});
    EXPECT_EQ(stage.numChildren(), 0);
    EXPECT_EQ(log, Log{});
}

TEST_F(WidgetTest, ASwitchTurnsByATapOrByDraggingPastTheMiddle)
{
    const auto toggle = stage.addChild(make<ToggleSwitch>());
    // A thumb of 20 on a track of 120 can travel 100, so the middle is at 50.
    toggle->thumb().setDefaultSkin(make<Quad>(20, 20));
    toggle->setOnTrackSkin(make<Quad>(120, 10));
    logAs(toggle->changed, "changed");
    frames();

    tap({100, 10});
    seconds(0.3);
    EXPECT_EQ(toggle->thumb().x(), 100);
    // The thumb goes from 100 to 70, still past the middle, so the switch stays on. The next drag
    // takes it to 20 and turns it off. Only the tap and that drag are changes, hence two entries.
    drag({110, 10}, {80, 10});
    EXPECT_TRUE(toggle->isSelected());
    drag({110, 10}, {30, 10});
    seconds(0.3);
    EXPECT_EQ(toggle->thumb().x(), 0);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(drawsInOneSecond(), 0u);
}

TEST_F(WidgetTest, ATabBarTellsOfRealChangesAtOnceAndLetsItsListenerOverrule)
{
    const auto tabs = stage.addChild(make<TabBar>());
    tabs->setDirection(Direction::Vertical);
    tabs->setGap(10);
    tabs->changed.add(scope, [&] {
        log.push_back(tabs->selectedItem()->id);
        // Choosing another tab from inside the handler fires the signal again, so locked is
        // followed by a. The bar must end with only the first tab selected.
        if (tabs->selectedItem()->id == "locked")
            tabs->setSelectedIndex(0);
    });
    // Setting the items selects the first one, which is reported before a frame has run.
    tabs->setItems({{"a"}, {"b"}, {"locked"}});
    tabs->setTabInitializer([](ToggleButton& tab, int) { tab.setDefaultSkin(make<Quad>(80, 30)); });
    EXPECT_EQ(takeLog(), Log{"a"});
    EXPECT_EQ(onStage(*tabs->getTabAt(1)), at(0, 40, 80, 30));
    EXPECT_EQ(tabs->getTabAt(3), nullptr);

    // The second tap on the same tab is no change and is not reported.
    for (const int index : {1, 1, 2})
        tap(*tabs->getTabAt(index));
    EXPECT_EQ(takeLog(), (Log{"b", "locked", "a"}));
    EXPECT_TRUE(tabs->getTabAt(0)->isSelected());
    EXPECT_FALSE(tabs->getTabAt(2)->isSelected());
}

TEST_F(WidgetTest, AProgressBarFillsItsShareOfTheTrack)
{
    const auto bar = make<ProgressBar>();
    const auto fill = make<Quad>(4, 4);
    bar->setFillSkin(fill);
    bar->setBackgroundSkin(make<Quad>(110, 30));
    bar->setPadding(5);
    bar->validate();
    // With a value of 0 there is nothing to fill, so the skin is hidden.
    EXPECT_FALSE(fill->visible());

    // A value of 5 out of 20 is a quarter. Inside the padding the track is 100 by 20, so the fill
    // is 25 wide.
    bar->setValue(5);
    bar->setMaximum(20);
    bar->validate();
    EXPECT_EQ(onStage(*fill), at(5, 5, 25, 20));
    // The fill was set before the background and must still lie above it.
    EXPECT_EQ(bar->getChildIndex(*fill), 1);

    bar->setDirection(Direction::Vertical);
    bar->validate();
    // Upright, the fill grows from the bottom: a quarter of 20 is 5 high and starts at 30 - 5 - 5
    // = 20.
    EXPECT_EQ(onStage(*fill), at(5, 20, 100, 5));
}

TEST_F(WidgetTest, AnImageLoaderReportsOnlyItsLatestSourceAndKeepsItsShape)
{
    // The process id keeps test runs that overlap from sharing a file.
    const auto file = std::filesystem::temp_directory_path() / ("image-loader-" + std::to_string(getpid()) + ".png");
    saveAsPng(Bitmap::filled(80, 40, 0x00FF00), file);
    const auto loader = stage.addChild(make<ImageLoader>());
    loader->setTextureScale(0.5);
    loader->complete.add(scope, [&] { log.push_back("complete " + numberText(loader->width())); });
    logAs(loader->error, "error");

    loader->setSource("missing.png");
    loader->load();
    // Replaces the missing file while its loading is still pending, so the error of the first
    // source must never be reported.
    loader->setSource(file.string());
    loader->load();
    EXPECT_EQ(log, Log{});
    frames(2);
    std::filesystem::remove(file);
    // The picture is 80 wide and is shown at half its size.
    EXPECT_EQ(takeLog(), Log{"complete 40"});

    loader->setWidth(100);
    frames();
    EXPECT_EQ(loader->height(), 50);
    loader->setHeight(10);
    frames();
    // The loader is now 100 by 10. The picture keeps its shape of 2 to 1, so it becomes 20 by 10
    // and is centred at x = 40.
    EXPECT_EQ(onStage(*loader->getChildAt(0)), at(40, 0, 20, 10));

    // No load() is called this time, so being on the stage must be enough. After the failure the
    // earlier picture no longer counts as loaded.
    loader->setSource("missing.png");
    frames(3);
    EXPECT_EQ(takeLog(), Log{"error"});
    EXPECT_FALSE(loader->isLoaded());
}

TEST_F(WidgetTest, ATextInputEditsWholeCharactersWithinItsLimitWhileItHasTheFocus)
{
    Input& keyboard = platform.input();
    const auto field = stage.addChild(make<TextInput>());
    field->setMaxChars(5);
    field->setRestrict("^0-9");
    frames();
    // Without the focus this text has to be ignored.
    keyboard.sendText("x");
    tap(*field);
    EXPECT_TRUE(keyboard.isTextWanted());

    // The digit and the line break are refused and don't count towards the limit. The five
    // characters that pass first fill the field, and the last two are dropped.
    keyboard.sendText("a1é\n日本語です");
    EXPECT_EQ(field->text(), "aé日本語");
    // Left and Backspace remove the character before the last one. After Home, Backspace has
    // nothing to remove and Delete takes the a, so Z is then inserted at the front. Characters of
    // several bytes must go as a whole.
    for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Delete})
        keyboard.sendKey(key);
    keyboard.sendText("Z");
    EXPECT_EQ(field->text(), "Zé日語");

    tap({700, 500});
    keyboard.sendText("y");
    EXPECT_EQ(field->text(), "Zé日語");
    EXPECT_FALSE(keyboard.isTextWanted());

    field->setFocus();
    // The field is taken away inside its own handler and must still release the keyboard.
    field->entered.add(scope, [&] { field->removeFromParent(true); });
    keyboard.sendKey(Key::Enter);
    EXPECT_FALSE(keyboard.isTextWanted());
}

TEST_F(WidgetTest, ATextInputsCaretWaitsAtTheStartOfACentredPromptThenFollowsTheText)
{
    const TextFormat format{.size = 20};
    const auto field = stage.addChild(make<TextInput>());
    field->setBackgroundSkin(make<Quad>(300, 40));
    field->setPrompt("ENTER NAME");
    field->setPromptFactory(textRendererFactory(format, TextAlign::Center));
    field->setTextEditorFactory(textRendererFactory(format, TextAlign::Center));
    frames();
    field->setFocus();
    frames();

    // Searches the tree for a quad narrower than 5, which the background of 300 is not. It is a
    // std::function so that it can call itself, and the cast of null gives all returns the same
    // type.
    const std::function<const DisplayObject*(const DisplayObject&)> caretIn = [&](const DisplayObject& object) {
        if (const auto* quad = dynamic_cast<const Quad*>(&object); quad && quad->width() < 5)
            return &object;
        if (const auto* container = dynamic_cast<const Container*>(&object))
            for (const auto& child : container->children())
                if (const auto* found = caretIn(*child))
                    return found;
        return static_cast<const DisplayObject*>(nullptr);
    };
    const DisplayObject* caret = caretIn(*field);
    ASSERT_NE(caret, nullptr);
    const auto prompt = make<TextRenderer>(format);
    prompt->setText("ENTER NAME");
    // The centred prompt starts at half of the space it leaves free, and the caret must end there,
    // give or take 2.
    EXPECT_NEAR(caret->boundsIn(nullptr).right(), (300 - prompt->unwrappedSize().width) / 2, 2);

    platform.input().sendText("A");
    frames();
    // One centred letter lies around x = 150, so a caret behind it is to the right of that.
    EXPECT_GT(caret->boundsIn(nullptr).x, 150);
}

TEST(TextRestrictionTest, ReadsRangesExclusionsAndEscapes)
{
    // Each pattern is tried on the same characters. A ^ switches to exclusion, at the start from
    // everything and later from what was allowed before it, so A-Z without Q leaves Z. A backslash
    // makes the next character a plain one, and so is a dash with nothing after it. The line break
    // is refused by all of them, even by the empty pattern.
    const std::pair<const char*, std::string> cases[] = {{"", "aQZ5 -^"},    {"0-9", "5"},       {"A-Z ^Q", "Z "},
                                                         {"^a-z", "QZ5 -^"}, {"\\^\\-a", "a-^"}, {"5-", "5-"}};
    for (const auto& [pattern, expected] : cases) {
        std::string text = "aQZ5 -^\n";
        const TextRestriction restriction(pattern);
        std::erase_if(text, [&](char character) { return !restriction.allows(character); });
        EXPECT_EQ(text, expected) << pattern;
    }
}

} // namespace
} // namespace tarrowind
