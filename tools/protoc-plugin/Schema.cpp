/*
 * Answers the writers' questions about a schema: its parts in declaration order, the C++ names and
 * types of its fields, and the bounds they declare. The support check walks a file's messages and
 * fields and throws at the first thing the codec cannot handle. It belongs before any writing,
 * since the writers assume flat messages, bool defaults and types declared before use. Unsupported
 * value types are refused later, when a member's type is asked for.
 */
#include "Schema.h"

#include <fmt/core.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/unknown_field_set.h>

#include <filesystem>
#include <limits>
#include <stdexcept>

namespace tarrowind::protocplugin {

namespace {

/// The reader marks the fields that it has seen in one 64-bit word.
constexpr int MAX_FIELDS = 64;

/// The numbers of the field options that the schema's bounds are declared with.
constexpr int MOST_ENTRIES_OPTION = 51000;
constexpr int MOST_BYTES_OPTION = 51001;

/// The plugin is not built with the schema's own options, so they come to it as unknown fields of the options.
std::uint32_t optionOf(const Field& field, int number)
{
    const auto& options = field.options();
    const auto& unknown = options.GetReflection()->GetUnknownFields(options);
    for (int i = 0; i < unknown.field_count(); ++i) {
        const auto& option = unknown.field(i);
        if (option.number() != number)
            continue;
        // Zero is refused because a returned 0 means that no bound is declared. The largest bound
        // is 4,294,967,295. A negative number arrives as a huge varint, -1 as 2^64 - 1, and so
        // fails the upper check.
        if (option.type() != google::protobuf::UnknownField::TYPE_VARINT || option.varint() == 0 ||
            option.varint() > std::numeric_limits<std::uint32_t>::max())
            throw std::invalid_argument(field.full_name() + ": a bound is a whole number from 1 up");
        return static_cast<std::uint32_t>(option.varint());
    }
    return 0;
}

/// Only this one reserved word is a field name; the compiler would point out another.
bool isReservedWord(const std::string& name)
{
    return name == "delete";
}

// Gives the bare type, before memberType wraps it. Enumerations and messages go by their short
// names, without a package, so those names must be unique across the generated code.
std::string valueType(const Field& field)
{
    switch (field.type()) {
    case Field::TYPE_INT32: return "std::int32_t";
    case Field::TYPE_UINT32: return "std::uint32_t";
    case Field::TYPE_INT64: return "std::int64_t";
    case Field::TYPE_FLOAT: return "float";
    case Field::TYPE_BOOL: return "bool";
    case Field::TYPE_STRING: return "Text";
    case Field::TYPE_ENUM: return field.enum_type()->name();
    case Field::TYPE_MESSAGE: return field.message_type()->name();
    default:
        throw std::invalid_argument(
            fmt::format("{}: the type {} is not supported", field.full_name(), field.type_name()));
    }
}

void checkSupported(const Field& field)
{
    // The generated accessor reads the default as a bool, so no other type may have one.
    if (field.has_default_value() && field.type() != Field::TYPE_BOOL)
        throw std::invalid_argument(field.full_name() + ": only a bool can have a default");
    // This also catches proto3 files, where lists of numbers are packed unless the schema says
    // otherwise.
    if (field.is_packed())
        throw std::invalid_argument(field.full_name() + ": lists are never written packed");
    // Asking for the bounds also validates them, so a malformed bound is reported here even if the
    // field is of the right kind.
    if (mostEntries(field) != 0 && !field.is_repeated())
        throw std::invalid_argument(field.full_name() + ": only a list has a most of entries");
    if (mostBytes(field) != 0 && field.type() != Field::TYPE_STRING)
        throw std::invalid_argument(field.full_name() + ": only a text has a most of bytes");

    // Imports have no cycles, so with this rule no message contains itself, and no input can make the
    // reader recurse deeper than the schema nests.
    const Message* type = field.message_type();
    // Indexes count from 0 in declaration order: a field of message 2 may use message 1 of its
    // file, but not 2 or 3. The indexes are comparable because nested messages have already been
    // refused. Imported types pass, as their file cannot import this one back.
    if (type && type->file() == field.file() && type->index() >= field.containing_type()->index())
        throw std::invalid_argument(field.full_name() + ": a message must be declared before it is used");
}

} // namespace

// Lists top-level messages only; checkSupported refuses files with nested ones. The pointers
// belong to the descriptor pool and are valid only as long as it lives.
std::vector<const Message*> messagesOf(const File& file)
{
    std::vector<const Message*> messages;
    for (int i = 0; i < file.message_type_count(); ++i)
        messages.push_back(file.message_type(i));
    return messages;
}

std::vector<const Enum*> enumsOf(const File& file)
{
    std::vector<const Enum*> enums;
    for (int i = 0; i < file.enum_type_count(); ++i)
        enums.push_back(file.enum_type(i));
    return enums;
}

// The order is that of declaration, not of field numbers: `b = 2` declared before `a = 1` comes
// first. A field's position here equals its index().
std::vector<const Field*> fieldsOf(const Message& message)
{
    std::vector<const Field*> fields;
    for (int i = 0; i < message.field_count(); ++i)
        fields.push_back(message.field(i));
    return fields;
}

void checkSupported(const File& file)
{
    for (const Message* message : messagesOf(file)) {
        // A map field brings a nested entry type, so the first count catches maps too. A proto3
        // `optional` counts as a oneof and is refused as well.
        if (message->nested_type_count() + message->enum_type_count() + message->oneof_decl_count() > 0)
            throw std::invalid_argument(message->full_name() + ": nested types, maps and oneofs are not supported");
        // Exactly 64 fields still fit, as their indexes 0 to 63 match the bits of the word.
        if (message->field_count() > MAX_FIELDS)
            throw std::invalid_argument(fmt::format("{}: more than {} fields", message->full_name(), MAX_FIELDS));
        for (const Field* field : fieldsOf(*message))
            checkSupported(*field);
    }
}

std::string stemOf(const File& file)
{
    return std::filesystem::path(file.name()).stem().string();
}

// A field called `delete` becomes the member `delete_`. The encoded data is unaffected, since
// fields are written by number.
std::string memberName(const Field& field)
{
    return isReservedWord(field.name()) ? field.name() + "_" : field.name();
}

std::string memberType(const Field& field)
{
    const std::string type = valueType(field);
    // Lists are handled first, so repeated messages become `List<Card>` without a Box. A single
    // message is boxed whether required or optional; an optional int32 becomes
    // `std::optional<std::int32_t>`, a required one stays plain.
    if (field.is_repeated())
        return "List<" + type + ">";
    if (field.type() == Field::TYPE_MESSAGE)
        return "Box<" + type + ">";
    return field.is_optional() ? "std::optional<" + type + ">" : type;
}

std::string nameInErrors(const Field& field)
{
    // Uses the schema's name rather than the member's: `delete` in Deck reads "Deck.__delete"
    // here, though its member is `delete_`.
    return field.containing_type()->name() + (isReservedWord(field.name()) ? ".__" : ".") + field.name();
}

std::uint32_t mostEntries(const Field& field)
{
    return optionOf(field, MOST_ENTRIES_OPTION);
}

std::uint32_t mostBytes(const Field& field)
{
    return optionOf(field, MOST_BYTES_OPTION);
}

} // namespace tarrowind::protocplugin
