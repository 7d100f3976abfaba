/*
 * Builds a tarot card from its content record, its JSON properties and a fixed table of kinds. The
 * properties are flattened to text by name, then served as numbers or filled into the
 * description's placeholders. Uses left and waiting time are not stored but worked out on request
 * from the player's last use and the server time.
 */
#include "game/model/cards/TarotCard.h"

#include "base/JsonDepth.h"
#include "base/Numbers.h"
#include "game/clocks/GameClock.h"
#include "game/core/Debug.h"
#include "game/model/TimeUtil.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "rules/Progression.h"

#include <nlohmann/json.hpp>

namespace tarrowind {

namespace {

struct TarotKind {
    std::string_view id;
    std::optional<TarotServiceClass> serviceClass;
    bool isActivated;
};

// A card missing from this table keeps the default service class and activation flag. THE_EMPEROR
// is activated but has no service class, so the two must be checked separately.
constexpr TarotKind TAROT_KINDS[] = {
    {TarotCard::DEATH, TarotServiceClass::Death, true},
    {TarotCard::THE_FOOL, TarotServiceClass::Fool, true},
    {TarotCard::THE_MAGICIAN, TarotServiceClass::Magician, false},
    {TarotCard::THE_HIGH_PRIESTESS, TarotServiceClass::HighPriestess, true},
    {TarotCard::THE_EMPRESS, TarotServiceClass::Empress, false},
    {TarotCard::THE_EMPEROR, std::nullopt, true},
    {TarotCard::THE_HIEROPHANT, TarotServiceClass::Hierophant, true},
    {TarotCard::STRENGTH, TarotServiceClass::Strength, true},
    {TarotCard::THE_TOWER, TarotServiceClass::Tower, false},
    {TarotCard::THE_MOON, TarotServiceClass::Moon, true},
};

// Replaces one occurrence; a text without the placeholder stays as it is.
void replaceFirst(std::string& text, const std::string& placeholder, const std::string& value)
{
    if (const auto position = text.find(placeholder); position != std::string::npos)
        text.replace(position, placeholder.size(), value);
}

} // namespace

std::optional<TarotProperties> TarotProperties::parse(std::string_view json)
{
    // The nesting depth is checked first, so text nested too deeply is refused before a document
    // is built from it.
    if (!jsonNestsWithin(json))
        return std::nullopt;
    // The last argument turns exceptions off: malformed text gives a discarded value, which is not
    // an object and so also ends in nullopt.
    const auto document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_object())
        return std::nullopt;

    TarotProperties properties;
    for (const auto& [name, value] : document.items()) {
        // Strings are kept and numbers become text. Booleans, nulls, arrays and nested objects are
        // dropped, so their names count as missing.
        if (value.is_string())
            properties._values[name] = value.get<std::string>();
        else if (value.is_number())
            properties._values[name] = numberText(value.get<double>());
    }
    return properties;
}

double TarotProperties::number(std::string_view name) const
{
    // A missing name gives NaN and not 0. NaN is unequal even to itself, so callers cannot test
    // for it with ==.
    return has(name) ? parseNumber(text(name)) : NaN;
}

std::string TarotProperties::text(std::string_view name) const
{
    const auto found = _values.find(name);
    return found == _values.end() ? "" : found->second;
}

std::string TarotProperties::fillIn(std::string text) const
{
    for (const auto& [name, value] : _values) {
        const double number = parseNumber(value);
        // The percent form must go first. With chance at 0.25, "{chance}%" becomes "25%"; if the
        // plain form ran first, it would match the same braces and leave "0.25%".
        replaceFirst(text, "{" + name + "}%", numberText(number * 100) + "%");
        replaceFirst(text, "{" + name + "}", numberText(number));
    }
    return text;
}

TarotCard::TarotCard(std::string_view id, bool unlocked) : _unlocked(unlocked)
{
    const auto* record = GameContent::instance().getTarotCardTemplate(id);
    if (!record)
        throw UnknownContentError("unknown tarot ref id " + std::string(id));
    // The record is copied, so unlike a CharacterCard this card needs no hold on the content
    // edition.
    _template = *record;

    // Absent or empty properties are normal and log nothing. Properties that fail to parse are
    // logged, but the card is still built and its description keeps the placeholders.
    if (!_template.properties.value_or("").empty()) {
        _properties = TarotProperties::parse(*_template.properties);
        if (!_properties)
            Debug::logError("Failed to parse Tarot properties for " + _template.id);
    }
    if (const auto* kind = std::ranges::find(TAROT_KINDS, id, &TarotKind::id); kind != std::end(TAROT_KINDS)) {
        _serviceClass = kind->serviceClass;
        _isActivated = kind->isActivated;
    }
}

std::string TarotCard::name() const
{
    return Localization::getText(id());
}

std::string TarotCard::flavorText() const
{
    return Localization::getText(_template.flavorText);
}

const std::string& TarotCard::description() const
{
    // Filled in on first use and kept, so the returned reference stays good between calls. name
    // and flavorText look their texts up each time instead.
    if (!_description) {
        const auto text = Localization::getText(_template.description);
        _description = _properties ? _properties->fillIn(text) : text;
    }
    return *_description;
}

int TarotCard::numCardsLeft() const
{
    const double lastUsedTime = signedInPlayer().getTarotLastUsedTime(id());
    return rules::tarotUsesLeft(_template, lastUsedTime, GameClock::instance().serverTime());
}

std::string TarotCard::timeLeftStr() const
{
    const double lastUsedTime = signedInPlayer().getTarotLastUsedTime(id());
    const auto wait = rules::timeToNextTarotUse(_template, lastUsedTime, GameClock::instance().serverTime());
    // No wait is shown as a zero time, so the caller gets text in either case.
    return wait ? TimeUtil::convertTimestampToUIString(*wait) : "00:00:00";
}

void TarotCard::onDispose()
{
    // Clearing the template also clears the id and text ids, so the lookups above no longer work
    // for this card. The unlock and activation flags and a description already built stay.
    _template = {};
    _properties.reset();
    _serviceClass.reset();
}

} // namespace tarrowind
