/*
 * Generates the C++ code that reads, writes and compares the schema's messages, and a table that
 * describes their fields at run time. For one schema file, each message gets its function bodies
 * followed by an explicit template instantiation. The table instead spans the given files, with
 * one array of fields per message and one list that points at those arrays. Member names must
 * match those in the generated headers, so both writers take them from memberName.
 */
#include "SourceWriter.h"

#include <fmt/core.h>

namespace tarrowind::protocplugin {

namespace {

/// What the reader is told of a field's bounds, if it declares any.
std::string boundOf(const Field& field)
{
    const std::uint32_t entries = mostEntries(field);
    const std::uint32_t bytes = mostBytes(field);
    if (entries == 0 && bytes == 0)
        return "";
    // The leading comma lets the text follow the first argument of `in.read`. A list of at most 40
    // entries gives `, FieldBound{40, 0, "Deck.cards"}`, where 0 marks the bound that is not
    // declared.
    return fmt::format(", FieldBound{{{}, {}, \"{}\"}}", entries, bytes, nameInErrors(field));
}

std::string defineRead(const Message& message)
{
    std::string cases;
    for (const Field* field : fieldsOf(message)) {
        cases += fmt::format("        case {}:\n", field->number());
        // Only a single field is held to one appearance; a list's entries may come as repeated
        // fields. The index is passed rather than the number, because it stays below 64 while
        // field numbers can be far larger.
        if (!field->is_repeated())
            cases += fmt::format("            fields.expectOnce({}, \"{}\");\n", field->index(), nameInErrors(*field));
        cases += fmt::format("            in.read(message.{}{});\n            break;\n", memberName(*field),
                             boundOf(*field));
    }
    // Field numbers without a case reach the default branch, which keeps their data in the message
    // instead of dropping it.
    return fmt::format(R"(void readFields(Reader& in, {}& message)
{{
    for (FieldCursor fields(in); fields.next();) {{
        switch (in.fieldNumber()) {{
{}        default:
            in.retain(message.retainedFields);
        }}
    }}
}}

)",
                       message.name(), cases);
}

// Fields go out in declaration order, whatever their numbers, and the retained ones follow after
// them. The generated calls pass each field whether it is set or not.
std::string defineWrite(const Message& message)
{
    std::string text = fmt::format("void writeFields(Writer& out, const {}& message)\n{{\n", message.name());
    for (const Field* field : fieldsOf(message))
        text += fmt::format("    out.write({}, message.{});\n", field->number(), memberName(*field));
    return text + "    out.writeRetained(message.retainedFields);\n}\n\n";
}

std::string defineEquality(const Message& message)
{
    std::string text = fmt::format("bool {0}::operator==(const {0}& other) const\n{{\n    return ", message.name());
    for (const Field* field : fieldsOf(message))
        text += fmt::format("{0} == other.{0} &&\n           ", memberName(*field));
    // The chain ends with the retained fields, so the last `&&` has a right side and a message
    // without fields still compares something. Messages that differ only in unknown fields are
    // therefore unequal.
    return text + "retainedFields == other.retainedFields;\n}\n\n";
}

/// The codec finds a sub-message's functions by its type, so they must be declared before they are used.
std::string declareSubMessages(const Message& message)
{
    std::string text;
    for (const Field* field : fieldsOf(message)) {
        // Types of the same file are left out: checkSupported makes them come earlier, so their
        // functions are already defined above. Two fields of one imported type repeat the
        // declarations, which C++ allows.
        if (const Message* type = field->message_type(); type && type->file() != message.file())
            text +=
                fmt::format("void readFields(Reader&, {0}&);\nvoid writeFields(Writer&, const {0}&);\n", type->name());
    }
    return text;
}

std::string kindOf(const Field& field)
{
    switch (field.type()) {
    case Field::TYPE_FLOAT: return "Float";
    case Field::TYPE_STRING: return "Text";
    case Field::TYPE_MESSAGE: return "Message";
    // Covers int32, uint32, int64, bool and enumerations, the remaining types that valueType
    // accepts.
    default: return "Varint";
    }
}

std::string shapeOf(const Message& message)
{
    std::string fields;
    for (const Field* field : fieldsOf(message)) {
        // The table carries the schema's own name, so `delete` has no underscore here. A list of
        // up to 40 cards gives `{"cards", 3, FieldShape::Kind::Message, true, "Card", 40, 0}`.
        fields += fmt::format("    {{\"{}\", {}, FieldShape::Kind::{}, {}, \"{}\", {}, {}}},\n", field->name(),
                              field->number(), kindOf(*field), field->is_repeated(),
                              field->message_type() ? field->message_type()->name() : "", mostEntries(*field),
                              mostBytes(*field));
    }
    // A message without fields still needs an array to point at.
    if (fields.empty())
        fields = "    {},\n";
    return fmt::format("constexpr FieldShape FIELDS_OF_{0}[] = {{\n{1}}};\n\n", message.name(), fields);
}

} // namespace

std::string writeShapeTable(const std::vector<const File*>& files)
{
    std::string arrays;
    std::string messages;
    for (const File* file : files) {
        for (const Message* message : messagesOf(*file)) {
            arrays += shapeOf(*message);
            // Taking only the first field_count() entries hides the filler of a message without
            // fields, whose span is then empty. The lambda captures nothing and discards the
            // decoded message, so it lets a caller try to decode bytes as a type picked at run
            // time.
            messages += fmt::format(
                "        {{\"{0}\", std::span(FIELDS_OF_{0}).first({1}),\n"
                "         [](std::string_view bytes, std::size_t most) {{ decode<{0}>(bytes, most); }}}},\n",
                message->name(), message->field_count());
        }
    }
    // The field arrays must precede the function whose table refers to them. That table is static,
    // so the returned span stays valid after the call.
    return fmt::format(R"(#include "proto/Messages.h"
#include "proto/Shapes.h"

namespace tarrowind::proto {{

namespace {{

{}}} // namespace

std::span<const MessageShape> messageShapes()
{{
    static constexpr MessageShape MESSAGES[] = {{
{}    }};
    return MESSAGES;
}}

}} // namespace tarrowind::proto
)",
                       arrays, messages);
}

std::string writeSource(const File& file)
{
    std::string text =
        fmt::format("#include \"proto/{}.h\"\n\n#include \"proto/wire/MessageFunctions.h\"\n\n", stemOf(file));
    text += "namespace tarrowind::proto {\n\n";
    for (const Message* message : messagesOf(file)) {
        text += declareSubMessages(*message) + defineRead(*message) + defineWrite(*message) + defineEquality(*message);
        // The explicit instantiation puts the template's code for this message into this source
        // file. It follows the function bodies, so the message's own read and write functions are
        // already declared at that point.
        text += fmt::format("template struct MessageFunctions<{}>;\n\n", message->name());
    }
    return text + "} // namespace tarrowind::proto\n";
}

} // namespace tarrowind::protocplugin
