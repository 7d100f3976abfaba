/*
 * Wraps pugixml so that malformed text, a wrong root element or a number that is not finite ends
 * in an exception.
 */
#include "engine/assets/XmlReading.h"

#include "base/Numbers.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace tarrowind::xml {

pugi::xml_node parse(pugi::xml_document& document, std::string_view text, std::string_view rootName)
{
    // `load_buffer` copies the text, so `text` may go afterwards; the nodes, though, are handles
    // into `document`, which must outlive them.
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
        throw std::runtime_error(result.description() + (" at byte " + std::to_string(result.offset)));
    if (document.document_element().name() != rootName)
        throw std::runtime_error("The root element is not <" + std::string(rootName) + ">");
    return document.document_element();
}

double number(pugi::xml_node element, const char* attribute, double defaultValue)
{
    const auto found = element.attribute(attribute);
    // Only an absent attribute takes the default; one that is present has to pass the check below,
    // which turns away NaN and infinity.
    if (!found)
        return defaultValue;
    const double value = parseNumber(found.value());
    if (!std::isfinite(value))
        throw std::runtime_error(std::string(attribute) + " of <" + element.name() + "> is not a number");
    return value;
}

void refuse(pugi::xml_node element)
{
    throw std::runtime_error(std::string("Unexpected <") + element.name() + "> in <" + element.parent().name() + ">");
}

} // namespace tarrowind::xml
