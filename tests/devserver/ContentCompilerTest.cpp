/*
 * Runs the content compiler on altered copies of the sample content and checks its errors, its
 * text fallback and its version, then checks the translations that ship with the content. The
 * compiler tests go through compileWith, which copies the content folder, writes the given files
 * into it, compiles and decodes the result. The translation tests need no compile: they read the
 * text tables directly, or build small tables by hand, and look at the faults found.
 */
#include "base/Files.h"
#include "content-compiler/Compiler.h"
#include "content-compiler/Texts.h"
#include "devserver/ServerFixture.h"

#include <set>

namespace tarrowind::devserver {
namespace {

using namespace testing;

// Relies on the test program lying two folders below the root of the checkout; if the build layout
// changes, this path has to follow.
std::filesystem::path checkout()
{
    return executableDirectory() / "../..";
}

/// Compiles a copy of the sample content with files added.
class ContentCompiler : public Test {
protected:
    proto::GameContentTO compileWith(const std::string& file, const std::string& text)
    {
        return compileWith({{file, text}});
    }

    // A given file replaces one of the same path in the copy, or is added to it. The checkout's
    // own content is never written to, and the output goes into the copy as well. An error in the
    // content leaves as the compiler's exception, which is what the first test catches.
    proto::GameContentTO compileWith(const std::vector<std::pair<std::string, std::string>>& files)
    {
        const ScratchFolder copy;
        std::filesystem::copy(checkout() / "content", copy.path, std::filesystem::copy_options::recursive);
        for (const auto& [file, text] : files)
            replaceFile(copy.path / file, asBytes(text));
        contentcompiler::compileContent(checkout(), copy.path, copy.path / "out");
        return proto::decode<proto::GameContentTO>(asText(readWholeFile(copy.path / "out/gameContent.bin")));
    }
};

TEST_F(ContentCompiler, NamesTheFileAndTheIdThatAreWrong)
{
    // The cases cover a reference to a card that does not exist, a hero id that begins with
    // another card's id, a formula that does not parse, a resource without a text of its own id,
    // and a field that the format does not know. For the last one only the start of the message is
    // compared.
    const std::pair<const char*, const char*> cases[] = {
        {R"(world { presets { id: "x" cards { id: "ghost" } } })", R"("x" needs the card "ghost")"},
        {R"(heroes { id: "lanternFish" race: "flumi" job: "rogue" rarity: 1 })",
         R"("lanternFish" begins with the card id "lantern")"},
        {R"(game { formula { name: "f" expression: "1 +" } })", "Error with expression f"},
        {R"(game { resources { id: "tin" } })", R"("tin" needs the text "tin")"},
        {R"(game { wrong: 1 })", "Message type"},
    };
    for (const auto& [data, message] : cases) {
        // The line break put in front moves the data to the second line, so the expected
        // "extra.txtpb:2" proves that the message gives the real line and not just the first.
        EXPECT_THAT([&] { compileWith("data/extra.txtpb", std::string("\n") + data); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(std::string("extra.txtpb:2: error: ") + message)));
    }
}

TEST_F(ContentCompiler, ATranslationFallsBackToEnglishAndChangesTheVersion)
{
    // The Japanese line tests the text format: only the first " = " parts id from text, the
    // written \n becomes a line break and \s a space at the end. The line with # is skipped.
    // "brandNew" stands in the English file alone, so Japanese must receive the English text.
    const auto content = compileWith(
        {{"texts/ja/extra.txt", "# A comment\nankh = A\\nB = C\\s\n"}, {"texts/en/extra.txt", "brandNew = New\n"}});
    const auto& japanese = std::ranges::find(content.langTexts, "ja", &proto::LangTO::lang)->texts;
    EXPECT_THAT(japanese, IsSupersetOf({proto::TextTO{"ankh", "A\nB = C "}, proto::TextTO{"brandNew", "New"}}));
    // The second compile has neither added text, so an equal version would mean that changed texts
    // go unnoticed.
    EXPECT_NE(content.version, compileWith("texts/ja/extra.txt", "").version);
}

TEST(Translations, HaveEveryIdWithItsPlaceholdersInEveryLanguage)
{
    for (const auto* folder : {"texts", "dialogue"}) {
        std::vector<std::string> warnings;
        const auto path = checkout() / "content" / folder;
        const auto tables = contentcompiler::readTextTables(path, warnings);
        // Warnings come from reading the files and faults from comparing the languages, so both
        // have to be empty.
        EXPECT_THAT(warnings, IsEmpty());
        EXPECT_THAT(contentcompiler::translationFaults(path, tables), IsEmpty()) << folder;
    }
}

TEST(Translations, SpeakTheirLanguageAndCallOneThingByOneName)
{
    std::vector<std::string> warnings;
    const auto tables = contentcompiler::readTextTables(checkout() / "content/texts", warnings);
    // Names that every language writes alike.
    const std::set<std::string> sameEverywhere = {"lang_en"};
    // Texts that name one thing, each of which a player meets on another screen.
    const std::vector<std::vector<std::string>> oneThing = {
        {"quickCombatPopUpTitle", "quickCombatButtonText", "shopTabQuickCombat"},
    };
    const auto& english = tables.at("en");
    const auto isLatin = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    // Takes two Latin letters side by side as a word. A text such as "{0}/{1}" has none and may be
    // the same in every language, while "MB" would count.
    const auto hasWords = [&](const std::string& text) {
        return std::ranges::adjacent_find(text, [&](char a, char b) { return isLatin(a) && isLatin(b); }) != text.end();
    };
    for (const auto& [language, table] : tables) {
        if (language == "en")
            continue;
        for (const auto& [id, text] : table) {
            // A text is reported only if it equals the English one and has words in it. An id that
            // English lacks is passed over here.
            if (!sameEverywhere.contains(id) && english.contains(id) && english.at(id) == text && hasWords(text))
                ADD_FAILURE() << language << ": \"" << id << "\" is still English: " << text;
        }
        for (const auto& ids : oneThing) {
            // Compares each name with the first of its group within the same language. The lookup
            // throws if a language lacks one of these ids.
            for (const auto& id : ids)
                EXPECT_EQ(table.at(id), table.at(ids.front())) << language << ": " << id;
        }
    }
}

TEST(Translations, AGapOrAnAlteredPlaceholderIsAFault)
{
    const contentcompiler::TextTable english = {
        {"gone", "Gone"},
        {"count", "{0} of {1} MB"},
        {"named", "Heals {heal}% by %ownCurrentAttack%%"},
        {"styled", "{1}Choose an {0}{2}enemy{0}"},
    };
    // In the first case "count" and "named" swap their placeholders without a fault, as word order
    // differs between languages. "styled" uses {0} twice and must keep the order {1}{0}{2}{0}; the
    // second case has the same placeholders in another order and is a fault. A percent sign after
    // a placeholder is plain text and does not appear in the messages.
    const std::pair<contentcompiler::TextTable, std::vector<std::string>> cases[] = {
        {{{"count", "{1} MB 中 {0}"}, {"named", "%ownCurrentAttack%% {heal}%"}, {"styled", "{1}选择{0}{2}敌人{0}"}},
         {R"("gone" is not translated)"}},
        {{{"gone", "x"},
          {"count", "{0} MB"},
          {"named", "{heal}% %ownAttack%%"},
          {"styled", "{2}敌人{0}{1}选择{0}"},
          {"stale", "x"}},
         {R"("count" has the placeholders {0} where English has {0}{1})",
          R"("named" has the placeholders {heal}%ownAttack% where English has {heal}%ownCurrentAttack%)",
          R"("styled" has the placeholders {2}{0}{1}{0} where English has {1}{0}{2}{0})",
          R"("stale" is not in English)"}},
    };
    for (const auto& [japanese, expected] : cases) {
        std::map<std::string, contentcompiler::TextTable> tables = {{"en", english}, {"ja", japanese}};
        std::vector<Matcher<std::string>> matchers;
        for (const auto& fault : expected)
            matchers.push_back(AllOf(StartsWith("texts/ja: warning: "), EndsWith(fault)));
        // Order does not matter, but an extra or a missing fault fails the test, so the texts
        // without an expected fault are checked as well.
        EXPECT_THAT(contentcompiler::translationFaults("texts", tables), UnorderedElementsAreArray(matchers));
    }
}

} // namespace
} // namespace tarrowind::devserver
