/*
 * Checks that the towns painted on the world map lie where the game puts their buttons. The
 * fixture expands the art sheets with the game's content and keeps the map's pictures and the
 * stamps that place them. The test then renders each town's picture, carries its visible box over
 * to map coordinates and compares that with the location's place.
 */
#include "asset-builder/language/Functions.h"
#include "asset-builder/language/SheetReader.h"
#include "asset-builder/output/Files.h"
#include "asset-builder/pictures/Picture.h"
#include "base/Files.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace tarrowind::assetbuilder {
namespace {

/// The world map's sheet as the builder lays it out, before it is painted.
class WorldMapArt : public testing::Test {
protected:
    WorldMapArt()
    {
        const auto folder = executableDirectory() / "tests/art";
        SheetReader sheets(readTables(readFile(executableDirectory() / "content/gameContent.txt")));
        for (const auto& file : filesBelow(folder / "sheets")) {
            if (file.extension() == ".art")
                sheets.add(file, readFile(file));
            else if (file.parent_path().filename() == "templates")
                templates.add(file.string(), readFile(file));
        }
        // A second pass, since expansion and `readPicture` need the sheets and templates gathered
        // by the first, whatever the order of the files.
        for (const auto& statement : sheets.expand()) {
            if (statement.keyword() != "map")
                continue;
            for (const auto& line : statement.children) {
                if (line.keyword() == "texture")
                    pictures.push_back(readPicture(line.value(1), line, 2, templates));
                else if (line.keyword() == "stamp")
                    stamps.push_back({line.value(1), split(line.value(2), ','), line.number("scale", 1)});
            }
        }
    }

    // One placing of a picture on the map, with `place` still as text: x, then y.
    struct Stamp {
        std::string picture;
        std::vector<std::string> place;
        double scale = 1;
    };

    Templates templates{executableDirectory() / "tests/art/icons.json"};
    std::vector<Picture> pictures;
    std::vector<Stamp> stamps;
};

TEST_F(WorldMapArt, EveryTownStandsWhereItsButtonAndTheFirstTutorialsLightAre)
{
    // A town's button is 276 by 130 from its place, with its name at the bottom; the first tutorial lights that box
    // and 110 more below it, where the town's extra hit area hangs.
    constexpr double WIDTH = 276;
    constexpr double HEIGHT = 130 + 110;

    int towns = 0;
    for (const auto& location : GameFixture::sampleContent().locations) {
        // A location without a type reads as empty and is passed over.
        if (!location.locationType.value_or("").starts_with("city"))
            continue;
        SCOPED_TRACE(location.id);
        ++towns;
        const auto stamp = std::ranges::find(stamps, location.id, &Stamp::picture);
        const auto picture = std::ranges::find(pictures, location.id, &Picture::name);
        // These have to stop the test, as both iterators are dereferenced below.
        ASSERT_NE(stamp, stamps.end());
        ASSERT_NE(picture, pictures.end());

        const auto drawn = picture->render().visibleBox();
        // Scales around the picture's origin, which lands on the stamp's place: offset 20, origin
        // 50, place 300 and scale 0.5 give 300 - 15 = 285.
        const auto placed = [&](double offset, double origin, double place) {
            return place + (offset - origin) * stamp->scale;
        };
        const double left = placed(drawn.x, picture->originX, toNumber(stamp->place.at(0)));
        const double top = placed(drawn.y, picture->originY, toNumber(stamp->place.at(1)));
        const double right = placed(drawn.x + drawn.width, picture->originX, toNumber(stamp->place.at(0)));
        const double bottom = placed(drawn.y + drawn.height, picture->originY, toNumber(stamp->place.at(1)));
        // For a town at (100, 200) the picture must stay within x 100 to 376 and y 200 to 440,
        // with its middle at 330 or lower.
        EXPECT_GE(left, location.x);
        EXPECT_LE(right, location.x + WIDTH);
        EXPECT_GE(top, location.y);
        EXPECT_LE(bottom, location.y + HEIGHT);
        // Most of it below the name, which stands at the bottom of the box.
        EXPECT_GE((top + bottom) / 2, location.y + 130) << top << " to " << bottom;
    }
    // Keeps the test from passing when the content has few towns or none to check.
    EXPECT_GE(towns, 6);
}

} // namespace
} // namespace tarrowind::assetbuilder
