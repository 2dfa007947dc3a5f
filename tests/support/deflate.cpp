/*
 * Makes and reads zlib streams for test data. deflate writes the two-byte header and then one
 * final block coded with the fixed Huffman tables. BitWriter packs plain fields least significant
 * bit first and Huffman codes most significant bit first, and literal and match turn symbols into
 * those codes. A greedy scan picks each match, and an Adler-32 trailer closes the stream. inflate
 * walks the blocks with BitReader and symbol, copying stored blocks as they are and rebuilding
 * matches from the bytes it has already produced.
 */
#include "tests/support/deflate.hpp"

#include <array>
#include <cstddef>

namespace corvan::test {

namespace {

// Deflate length bases and extra-bit counts, indexed by length symbol minus 257. A length uses the
// largest base not above it, so 12 takes base 11 (symbol 265) with one extra bit holding 1.
constexpr std::array<int, 29> lengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                            15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                            67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> lengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                             2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
// Distance bases and extra-bit counts, indexed by the five-bit distance code. The last entry,
// 24577 with 13 extra bits, reaches 32768, the window limit that the match search keeps to.
constexpr std::array<int, 30> distanceBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> distanceExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                               6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

class BitWriter {
  public:
    explicit BitWriter(std::vector<uint8_t>& out) : out_(out) {}
    void bits(uint32_t value, int count) {  // least significant bit first
        for (int i = 0; i < count; ++i) {
            bit((value >> i) & 1u);
        }
    }
    void code(uint32_t value, int count) {  // Huffman codes go most significant bit first
        for (int i = count - 1; i >= 0; --i) {
            bit((value >> i) & 1u);
        }
    }
    // Writes out a partly filled byte with its unused high bits left zero; deflate calls this
    // after the end-of-block code so that the trailer starts on a byte boundary.
    void flush() {
        if (used_ > 0) {
            out_.push_back(current_);
            current_ = 0;
            used_ = 0;
        }
    }

  private:
    // Fills the pending byte from its low bit upward and writes it out once eight bits are in, so
    // the first bit of the stream is bit 0 of its byte.
    void bit(uint32_t b) {
        current_ = static_cast<uint8_t>(current_ | (b << used_));
        if (++used_ == 8) {
            flush();
        }
    }
    std::vector<uint8_t>& out_;
    uint8_t current_ = 0;
    int used_ = 0;
};

// Fixed code: 0-143 are eight bits from 0x30, 144-255 are nine bits from 0x190, 256-279 are seven
// bits from 0, and 280-287 are eight bits from 0xC0. For example, 'A' (65) becomes 0x71 in eight
// bits, and 200 becomes 0x1C8 in nine bits.
void literal(BitWriter& w, int symbol) {
    if (symbol < 144) {
        w.code(static_cast<uint32_t>(0x30 + symbol), 8);
    } else if (symbol < 256) {
        w.code(static_cast<uint32_t>(0x190 + symbol - 144), 9);
    } else if (symbol < 280) {
        w.code(static_cast<uint32_t>(symbol - 256), 7);
    } else {
        w.code(static_cast<uint32_t>(0xC0 + symbol - 280), 8);
    }
}

// Expects a length of 3 to 258 and a distance of 1 to 32768, the ranges the tables cover; each
// loop walks down to the largest base not above the value. For length 10 and distance 5, base 10
// gives symbol 264 with no extra bits, and base 5 gives distance code 4 with one extra bit holding
// 0.
void match(BitWriter& w, int length, int distance) {
    int i = 28;
    while (lengthBase[static_cast<std::size_t>(i)] > length) {
        --i;
    }
    literal(w, 257 + i);
    w.bits(static_cast<uint32_t>(length - lengthBase[static_cast<std::size_t>(i)]),
           lengthExtra[static_cast<std::size_t>(i)]);
    int d = 29;
    while (distanceBase[static_cast<std::size_t>(d)] > distance) {
        --d;
    }
    w.code(static_cast<uint32_t>(d), 5);
    w.bits(static_cast<uint32_t>(distance - distanceBase[static_cast<std::size_t>(d)]),
           distanceExtra[static_cast<std::size_t>(d)]);
}

// Reads bits in the order BitWriter writes them, starting at byte at. Each read returns false once
// the input runs out rather than reading past it.
class BitReader {
  public:
    BitReader(const std::vector<uint8_t>& in, std::size_t at) : in_(in), at_(at) {}
    bool bit(uint32_t& b) {
        if (at_ >= in_.size()) {
            return false;
        }
        b = (static_cast<uint32_t>(in_[at_]) >> used_) & 1u;
        if (++used_ == 8) {
            used_ = 0;
            ++at_;
        }
        return true;
    }
    bool bits(int count, uint32_t& value) {
        value = 0;
        for (int i = 0; i < count; ++i) {
            uint32_t b = 0;
            if (!bit(b)) {
                return false;
            }
            value |= b << i;
        }
        return true;
    }
    // Appends one bit below the bits read so far, so a Huffman code builds up most significant bit
    // first; the caller starts code at zero.
    bool more(uint32_t& code) {
        uint32_t b = 0;
        if (!bit(b)) {
            return false;
        }
        code = (code << 1) | b;
        return true;
    }
    void align() {
        if (used_ != 0) {
            used_ = 0;
            ++at_;
        }
    }
    std::size_t at() const { return at_; }
    void skip(std::size_t n) { at_ += n; }

  private:
    const std::vector<uint8_t>& in_;
    std::size_t at_;
    int used_ = 0;
};

// Reads seven bits, then an eighth, then a ninth, and stops at the first length whose value falls
// in a range of the fixed code. Seven-bit values above 0x17 are only prefixes of longer codes, and
// eight-bit values from 0xC8 upward lead on to the nine-bit codes.
bool symbol(BitReader& r, int& out) {
    uint32_t code = 0;
    for (int i = 0; i < 7; ++i) {
        if (!r.more(code)) {
            return false;
        }
    }
    if (code <= 0x17) {
        out = 256 + static_cast<int>(code);
        return true;
    }
    if (!r.more(code)) {
        return false;
    }
    if (code >= 0x30 && code <= 0xBF) {
        out = static_cast<int>(code) - 0x30;
        return true;
    }
    if (code >= 0xC0 && code <= 0xC7) {
        out = 280 + static_cast<int>(code) - 0xC0;
        return true;
    }
    if (!r.more(code)) {
        return false;
    }
    out = 144 + static_cast<int>(code) - 0x190;
    return code >= 0x190 && code <= 0x1FF;
}

}  // namespace

std::vector<uint8_t> deflate(const std::vector<uint8_t>& data) {
    std::vector<uint8_t> out = {0x78, 0x01};
    BitWriter w(out);
    w.bits(1, 1);  // the last block
    w.bits(1, 2);  // fixed codes
    constexpr std::size_t hashSize = 1u << 15;
    // Keeps, for each three-byte hash, the last position where that hash began, or -1. Only one
    // position is kept per hash, so each step tries at most two earlier places.
    std::vector<long> head(hashSize, -1);
    const std::size_t n = data.size();
    const auto hash = [&](std::size_t i) {
        return ((static_cast<std::size_t>(data[i]) << 10) ^
                (static_cast<std::size_t>(data[i + 1]) << 5) ^ data[i + 2]) &
               (hashSize - 1);
    };
    std::size_t i = 0;
    while (i < n) {
        int best = 0;
        std::size_t bestDistance = 0;
        if (i + 3 <= n) {
            const std::size_t h = hash(i);
            const long candidate = head[h];
            head[h] = static_cast<long>(i);
            // The previous pixel repeats most often in a flat picture; then the hashed place.
            for (const std::size_t from :
                 {i >= 3 ? i - 3 : i, candidate >= 0 ? static_cast<std::size_t>(candidate) : i}) {
                // A candidate equal to i means there is no candidate. Places more than 32768 bytes
                // back lie outside the window the distance codes reach.
                if (from >= i || i - from > 32768) {
                    continue;
                }
                int length = 0;
                // A match may run past i into bytes it is itself repeating, which the copy in
                // inflate reproduces; it stops at 258 bytes or at the end of the data.
                while (length < 258 && i + static_cast<std::size_t>(length) < n &&
                       data[from + static_cast<std::size_t>(length)] ==
                           data[i + static_cast<std::size_t>(length)]) {
                    ++length;
                }
                if (length > best) {
                    best = length;
                    bestDistance = i - from;
                }
            }
        }
        if (best >= 3) {
            match(w, best, static_cast<int>(bestDistance));
            for (std::size_t k = 1; k < static_cast<std::size_t>(best) && i + k + 3 <= n; ++k) {
                head[hash(i + k)] = static_cast<long>(i + k);
            }
            i += static_cast<std::size_t>(best);
        } else {
            literal(w, data[i]);
            ++i;
        }
    }
    // Symbol 256 ends the block. Empty input gives only the block header, this code and an
    // Adler-32 value of 1.
    literal(w, 256);
    w.flush();
    uint32_t a = 1;
    uint32_t b = 0;
    for (const uint8_t byte : data) {
        a = (a + byte) % 65521u;
        b = (b + a) % 65521u;
    }
    const uint32_t adler = (b << 16) | a;
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<uint8_t>(adler >> shift));
    }
    return out;
}

// Starts at byte 2, past the header, and returns true after the block marked last. An unknown
// block type, a short stream or an out-of-range code returns false, with the bytes decoded so far
// left in data.
bool inflate(const std::vector<uint8_t>& stream, std::vector<uint8_t>& data) {
    data.clear();
    if (stream.size() < 2) {
        return false;
    }
    BitReader r(stream, 2);
    for (;;) {
        uint32_t last = 0;
        uint32_t type = 0;
        if (!r.bits(1, last) || !r.bits(2, type)) {
            return false;
        }
        if (type == 0) {
            r.align();
            const std::size_t at = r.at();
            if (at + 4 > stream.size()) {
                return false;
            }
            const std::size_t size = stream[at] | (std::size_t{stream[at + 1]} << 8);
            if (at + 4 + size > stream.size()) {
                return false;
            }
            data.insert(data.end(), stream.begin() + static_cast<std::ptrdiff_t>(at + 4),
                        stream.begin() + static_cast<std::ptrdiff_t>(at + 4 + size));
            r.skip(4 + size);
        } else if (type == 1) {
            for (;;) {
                int s = 0;
                if (!symbol(r, s)) {
                    return false;
                }
                if (s < 256) {
                    data.push_back(static_cast<uint8_t>(s));
                    continue;
                }
                if (s == 256) {
                    break;
                }
                const auto li = static_cast<std::size_t>(s - 257);
                uint32_t extra = 0;
                uint32_t d = 0;
                if (li >= lengthBase.size() || !r.bits(lengthExtra[li], extra)) {
                    return false;
                }
                const std::size_t length = static_cast<std::size_t>(lengthBase[li]) + extra;
                uint32_t code = 0;
                for (int k = 0; k < 5; ++k) {
                    if (!r.more(code)) {
                        return false;
                    }
                }
                if (code >= distanceBase.size() || !r.bits(distanceExtra[code], d)) {
                    return false;
                }
                const std::size_t distance = static_cast<std::size_t>(distanceBase[code]) + d;
                // A distance beyond what has been produced would read before the start. When the
                // distance is below the length, the copy reads bytes it has just appended, so
                // distance 1 with length 5 repeats the last byte five times.
                if (distance > data.size()) {
                    return false;
                }
                for (std::size_t k = 0; k < length; ++k) {
                    data.push_back(data[data.size() - distance]);
                }
            }
        } else {
            return false;
        }
        if (last != 0) {
            return true;
        }
    }
}

}  // namespace corvan::test
