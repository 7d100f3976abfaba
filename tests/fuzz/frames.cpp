// The frame reader, fed in pieces whose size the input's first byte chooses.

#include "fuzz/Fuzz.h"
#include "proto/Frame.h"

namespace tarrowind {

void fuzz(std::string_view input)
{
    constexpr std::size_t SIZE_LIMIT = 1000;
    if (input.empty())
        return;
    // The step runs from 1 to 256, never 0, so the loop below moves on even when the first byte is
    // zero.
    const std::size_t step = 1 + static_cast<unsigned char>(input.front());
    input.remove_prefix(1);

    proto::FrameReader reader(SIZE_LIMIT);
    std::string handedOut;
    try {
        for (std::size_t offset = 0; offset < input.size(); offset += step) {
            reader.append(input.substr(offset, step));
            while (const auto frame = reader.next())
                handedOut += proto::encodeFrame(*frame);
            // Checked only once next() has nothing more to give, so what is pending is at most an
            // unfinished frame.
            require(reader.pending().size() < SIZE_LIMIT, "a peer cannot make the reader hold more than the limit");
        }
    } catch (const proto::FrameError&) {
        // The reader threw partway, so only a prefix can be compared: the frames handed out
        // earlier, encoded again, must open the input byte for byte.
        require(input.starts_with(handedOut), "the frames before a bad one are intact");
        return;
    }
    require(handedOut.append(reader.pending()) == input, "no byte is lost or handed out twice");
}

} // namespace tarrowind
