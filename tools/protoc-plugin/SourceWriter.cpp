#include "SourceWriter.h"

#include <fmt/core.h>

namespace tarrowind::protocplugin {

namespace {

std::string defineRead(const Message& message)
{
    std::string cases;
    for (const Field* field : fieldsOf(message)) {
        cases += fmt::format("        case {}:\n", field->number());
        if (!field->is_repeated())
            cases += fmt::format("            fields.expectOnce({}, \"{}\");\n", field->index(), nameInErrors(*field));
        cases += fmt::format("            in.read(message.{});\n            break;\n", memberName(*field));
    }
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
    return text + "retainedFields == other.retainedFields;\n}\n\n";
}

/// The codec finds a sub-message's functions by its type, so they must be declared before they are used.
std::string declareSubMessages(const Message& message)
{
    std::string text;
    for (const Field* field : fieldsOf(message)) {
        if (const Message* type = field->message_type(); type && type->file() != message.file())
            text +=
                fmt::format("void readFields(Reader&, {0}&);\nvoid writeFields(Writer&, const {0}&);\n", type->name());
    }
    return text;
}

} // namespace

std::string writeSource(const File& file)
{
    std::string text =
        fmt::format("#include \"proto/{}.h\"\n\n#include \"proto/wire/MessageFunctions.h\"\n\n", stemOf(file));
    text += "namespace tarrowind::proto {\n\n";
    for (const Message* message : messagesOf(file)) {
        text += declareSubMessages(*message) + defineRead(*message) + defineWrite(*message) + defineEquality(*message);
        text += fmt::format("template struct MessageFunctions<{}>;\n\n", message->name());
    }
    return text + "} // namespace tarrowind::proto\n";
}

} // namespace tarrowind::protocplugin
