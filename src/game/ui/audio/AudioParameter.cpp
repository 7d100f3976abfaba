/*
 * Reads the sound catalogue, an XML document of categories with sounds in them, into entries found
 * by name. `parse` makes an `AudioParameter` for each sound, whose constructor splits the `params`
 * text into numbers, and adds the file suffixes before storing it. The numbers stay in a map by
 * key, and a missing one reads as NaN.
 */
#include "game/ui/audio/AudioParameter.h"

#include "base/Numbers.h"
#include "engine/assets/XmlReading.h"

#include <sstream>

namespace tarrowind {
namespace {

std::vector<std::string> splitAtCommas(std::string_view text)
{
    std::vector<std::string> items;
    std::istringstream stream{std::string(text)};
    // Skips blanks before an item, so "a, b" gives "a" and "b". Empty text gives no items, on
    // which `hasSequence` and `hasRandomPlayback` depend.
    for (std::string item; std::getline(stream >> std::ws, item, ',');)
        items.push_back(item);
    return items;
}

} // namespace

AudioParameter::AudioParameter(std::string name, std::string category, std::string_view params)
    : _name(std::move(name)), _category(std::move(category))
{
    for (const auto& pair : splitAtCommas(params)) {
        // A piece without "=" is ignored, and a repeated key keeps its last value.
        if (const auto equals = pair.find('='); equals != std::string::npos)
            _numbers[pair.substr(0, equals)] = parseNumber(pair.substr(equals + 1));
    }
}

double AudioParameter::number(const std::string& key) const
{
    const auto found = _numbers.find(key);
    return found == _numbers.end() ? NaN : found->second;
}

int AudioParameter::loops() const
{
    // Through `toInt`, as casting the NaN of a missing key straight to int is undefined.
    return toInt(number("loops"));
}

int AudioParameter::loopDelay() const
{
    return toInt(number("loopDelay"));
}

void AudioParameter::setSequence(std::string_view suffixes)
{
    _sequence = splitAtCommas(suffixes);
}

void AudioParameter::setRandomPlayback(std::string_view suffixes)
{
    _randomArray = splitAtCommas(suffixes);
}

void AudioParameterList::parse(std::string_view document)
{
    pugi::xml_document parsed;
    for (const auto category : xml::parse(parsed, document, "sounds").children("category")) {
        for (const auto sound : category.children()) {
            const std::string name = sound.attribute("name").value();
            AudioParameter entry(name, category.attribute("name").value(), sound.attribute("params").value());
            // A missing attribute reads as empty text and so leaves the list empty.
            entry.setSequence(sound.attribute("sequence").value());
            entry.setRandomPlayback(sound.attribute("random").value());
            // Names are unique across categories: a later sound of the same name replaces the
            // earlier one.
            _entries.insert_or_assign(name, std::move(entry));
        }
    }
}

const AudioParameter* AudioParameterList::getAudioParam(std::string_view name) const
{
    const auto found = _entries.find(name);
    // Points into the map, where adding further entries does not move it.
    return found == _entries.end() ? nullptr : &found->second;
}

} // namespace tarrowind
