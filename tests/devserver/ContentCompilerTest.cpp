#include "base/Files.h"
#include "content-compiler/Compiler.h"
#include "devserver/ServerFixture.h"

namespace tarrowind::devserver {
namespace {

using namespace testing;

/// Compiles a copy of the sample content with one file added.
class ContentCompiler : public Test {
protected:
    proto::GameContentTO compileWith(const std::string& file, const std::string& text)
    {
        const auto checkout = executableDirectory() / "../..";
        const ScratchFolder copy;
        std::filesystem::copy(checkout / "content", copy.path, std::filesystem::copy_options::recursive);
        replaceFile(copy.path / file, asBytes(text));
        contentcompiler::compileContent(checkout, copy.path, copy.path / "out");
        return proto::decode<proto::GameContentTO>(asText(readWholeFile(copy.path / "out/gameContent.bin")));
    }
};

TEST_F(ContentCompiler, NamesTheFileAndTheIdThatAreWrong)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"(world { presets { id: "x" cards { id: "ghost" } } })", R"("x" needs the card "ghost")"},
        {R"(heroes { id: "lanternFish" race: "flumi" job: "rogue" rarity: 1 })",
         R"("lanternFish" begins with the card id "lantern")"},
        {R"(game { formula { name: "f" expression: "1 +" } })", "Error with expression f"},
        {R"(game { resources { id: "tin" } })", R"("tin" needs the text "tin")"},
        {R"(game { wrong: 1 })", "Message type"},
    };
    for (const auto& [data, message] : cases) {
        EXPECT_THAT([&] { compileWith("data/extra.txtpb", std::string("\n") + data); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(std::string("extra.txtpb:2: error: ") + message)));
    }
}

TEST_F(ContentCompiler, ATranslationFallsBackToEnglishAndChangesTheVersion)
{
    const auto content = compileWith("texts/ja/extra.txt", "# A comment\nankh = A\\nB = C\\s\n");
    const auto& japanese = std::ranges::find(content.langTexts, "ja", &proto::LangTO::lang)->texts;
    EXPECT_THAT(japanese, IsSupersetOf({proto::TextTO{"ankh", "A\nB = C "}, proto::TextTO{"lantern", "Lantern"}}));
    EXPECT_NE(content.version, compileWith("texts/ja/extra.txt", "").version);
}

} // namespace
} // namespace tarrowind::devserver
