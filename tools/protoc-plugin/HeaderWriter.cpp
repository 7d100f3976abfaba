/*
 * Turns schema descriptors into the text of C++ headers. A full header holds a file's enumerations
 * and then its structs, with the schema's comments carried over; the other two writers produce
 * forward declarations and a list of includes. Names and types come from the schema helpers, and
 * the text relies on their support check having passed. The equality operator is only declared
 * here, and its body comes from the source writer.
 */
#include "HeaderWriter.h"

#include <fmt/core.h>

#include <sstream>

namespace tarrowind::protocplugin {

namespace {

// A template, as the descriptor classes share no base that offers source locations. Without a
// recorded location the comments stay empty and so does the result. The schema's text keeps the
// blank after its slashes, so " Hand cards." becomes "/// Hand cards.".
template <class Descriptor>
std::string commentOn(const Descriptor& descriptor, std::string_view indent)
{
    google::protobuf::SourceLocation location;
    descriptor.GetSourceLocation(&location);

    std::string text;
    std::istringstream lines(location.leading_comments + location.trailing_comments);
    for (std::string line; std::getline(lines, line);)
        text += fmt::format("{}///{}\n", indent, line);
    return text;
}

// The schema's folder is dropped, so "game/Cards.proto" becomes "proto/Cards.h", and two files
// with the same stem would share one header name.
std::string includeOf(const File& file)
{
    return fmt::format("#include \"proto/{}.h\"\n", stemOf(file));
}

std::string defineEnum(const Enum& type)
{
    // The underlying type must stay the same as in the forward header, or the two declarations
    // conflict.
    std::string text = commentOn(type, "") + fmt::format("enum class {} : std::int32_t {{\n", type.name());
    for (int i = 0; i < type.value_count(); ++i) {
        const auto& value = *type.value(i);
        text += commentOn(value, "    ") + fmt::format("    {} = {},\n", value.name(), value.number());
    }
    return text + "};\n\n";
}

std::string defineStruct(const Message& message)
{
    std::string members;
    std::string accessors;
    for (const Field* field : fieldsOf(message)) {
        // A required number, bool or enumeration is a plain member and would start out
        // uninitialised. Optional fields and lists are wrapped in class types that initialise
        // themselves.
        const bool needsZero = field->is_required() && field->cpp_type() != Field::CPPTYPE_STRING &&
                               field->cpp_type() != Field::CPPTYPE_MESSAGE;
        members += commentOn(*field, "    ");
        members += fmt::format("    {} {}{};\n", memberType(*field), memberName(*field), needsZero ? " = {}" : "");
        // The member stays optional, so an absent value can still be told from one that equals the
        // default. A bool `open` with default true gives `openOrDefault()` returning
        // `open.value_or(true)`. Reading the default as a bool is valid because checkSupported
        // refuses defaults on other types.
        if (field->has_default_value()) {
            accessors += fmt::format("    bool {0}OrDefault() const {{ return {0}.value_or({1}); }}\n",
                                     memberName(*field), field->default_value_bool());
        }
    }
    // Doubled braces come out as single ones. Members and accessors enter as arguments, so braces
    // inside schema comments are not taken for placeholders.
    return commentOn(message, "") + fmt::format(R"(struct {0} {{
{1}    RetainedFields retainedFields;

{2}    bool operator==(const {0}& other) const;
}};

)",
                                                message.name(), members, accessors);
}

} // namespace

std::string writeHeader(const File& file)
{
    std::string text = "#pragma once\n\n#include \"proto/Box.h\"\n#include \"proto/Codec.h\"\n#include "
                       "\"proto/List.h\"\n#include \"proto/Text.h\"\n";
    for (int i = 0; i < file.dependency_count(); ++i) {
        // The options that the schema declares its bounds with extend the compiler's own messages.
        if (file.dependency(i)->package() == file.package())
            text += includeOf(*file.dependency(i));
    }
    text += "\n#include <cstdint>\n#include <optional>\n#include <string>\n#include <vector>\n\n";

    text += "namespace tarrowind::proto {\n\n";
    // Enumerations come first, since struct members hold them by value and need their definitions.
    for (const Enum* type : enumsOf(file))
        text += defineEnum(*type);
    // Declaration order is enough here: checkSupported refuses a field whose message type from the
    // same file is not declared earlier.
    for (const Message* message : messagesOf(file))
        text += defineStruct(*message);
    return text + "} // namespace tarrowind::proto\n";
}

std::string writeForwardHeader(const std::vector<const File*>& files)
{
    // Text is whole, as readers of a message's accessors use it as they use a string.
    std::string text =
        "#pragma once\n\n#include \"proto/Text.h\"\n\n#include <cstdint>\n\nnamespace tarrowind::proto {\n\n";
    for (const File* file : files) {
        text += fmt::format("// proto/{}.h\n", stemOf(*file));
        // An enumeration can be declared without its values only because its underlying type is
        // given.
        for (const Enum* type : enumsOf(*file))
            text += fmt::format("enum class {} : std::int32_t;\n", type->name());
        for (const Message* message : messagesOf(*file))
            text += fmt::format("struct {};\n", message->name());
        text += "\n";
    }
    return text + "} // namespace tarrowind::proto\n";
}

// The order of the files does not matter, as a header written by writeHeader includes the schema
// headers of its own package that it depends on.
std::string writeUmbrellaHeader(const std::vector<const File*>& files)
{
    std::string text = "#pragma once\n\n";
    for (const File* file : files)
        text += includeOf(*file);
    return text;
}

} // namespace tarrowind::protocplugin
