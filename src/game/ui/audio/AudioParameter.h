#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tarrowind {

/// One entry of the sound catalogue.
class AudioParameter {
public:
    static constexpr int ENDLESS = -1;

    /// `params` reads like "volume=1,pan=0,loops=-1".
    AudioParameter(std::string name, std::string category, std::string_view params);

    const std::string& name() const { return _name; }
    const std::string& category() const { return _category; }

    /// NaN when the entry gives none.
    double volume() const { return number("volume"); }
    double pan() const { return number("pan"); }
    int loops() const;
    /// Whole seconds between repetitions; 0 for none.
    int loopDelay() const;

    /// The suffixes of the sound's files, set from a comma-separated list.
    const std::vector<std::string>& sequence() const { return _sequence; }
    void setSequence(std::string_view suffixes);
    bool hasSequence() const { return !_sequence.empty(); }
    const std::vector<std::string>& randomArray() const { return _randomArray; }
    void setRandomPlayback(std::string_view suffixes);
    bool hasRandomPlayback() const { return !_randomArray.empty(); }

private:
    double number(const std::string& key) const;

    std::string _name;
    std::string _category;
    std::map<std::string, double> _numbers;
    std::vector<std::string> _sequence;
    std::vector<std::string> _randomArray;
};

/// The sound catalogue.
class AudioParameterList {
public:
    /// Adds the entries of a catalogue document. Throws for malformed XML.
    void parse(std::string_view document);

    /// Null for an unknown name.
    const AudioParameter* getAudioParam(std::string_view name) const;

private:
    std::map<std::string, AudioParameter, std::less<>> _entries;
};

} // namespace tarrowind
