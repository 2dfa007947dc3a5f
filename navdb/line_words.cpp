#include "navdb/line_words.hpp"

#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace corvan {

namespace {

constexpr size_t kChunk = 16;  // characters compared at once
constexpr size_t kBlock = 64;  // characters of one bit mask

// One bit per character of the count from p on, the first lowest, set for a blank.
uint64_t blankBitsOneByOne(const char* p, size_t count) {
    uint64_t bits = 0;
    for (size_t i = 0; i < count; ++i) {
        bits |= static_cast<uint64_t>(isWordBlank(p[i])) << i;
    }
    return bits;
}

#if defined(__SSE2__)
// The same for the 16 characters from p on, compared at once.
uint64_t blankBitsAtOnce(const char* p) {
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i space = _mm_cmpeq_epi8(c, _mm_set1_epi8(' '));
    // Tab to carriage return; bytes above 0x7F compare as negative and are none of them.
    const __m128i control = _mm_and_si128(_mm_cmpgt_epi8(c, _mm_set1_epi8('\t' - 1)),
                                          _mm_cmplt_epi8(c, _mm_set1_epi8('\r' + 1)));
    return static_cast<uint32_t>(_mm_movemask_epi8(_mm_or_si128(space, control)));
}
#endif

// The blank bits of the block at `at` of a line; past its end, blanks.
uint64_t blockBlankBits(std::string_view line, size_t at) {
    const size_t left = line.size() - at;
    const char* const block = line.data() + at;
#if defined(__SSE2__)
    if (left >= kBlock) {
        return blankBitsAtOnce(block) | blankBitsAtOnce(block + 16) << 16 |
               blankBitsAtOnce(block + 32) << 32 | blankBitsAtOnce(block + 48) << 48;
    }
    uint64_t bits = ~uint64_t{0} << left;
    size_t k = 0;
    for (; k + kChunk <= left; k += kChunk) {
        bits |= blankBitsAtOnce(block + k) << k;
    }
    if (k < left && line.size() >= kChunk) {
        // The last characters of the line, read as the chunk that ends with them.
        const uint64_t last = blankBitsAtOnce(line.data() + line.size() - kChunk);
        return bits | (last >> (kChunk - (left - k))) << k;
    }
#else
    uint64_t bits = left >= kBlock ? 0 : ~uint64_t{0} << left;
    size_t k = 0;
#endif
    for (; k < left && k < kBlock; k += kChunk) {
        const size_t count = left - k < kChunk ? left - k : kChunk;
        bits |= blankBitsOneByOne(block + k, count) << k;
    }
    return bits;
}

}  // namespace

size_t splitWords(std::string_view line, std::span<std::string_view> words) {
    size_t count = 0;
    if (words.empty()) {
        return 0;
    }
    const char* start = nullptr;  // of a word that runs on into the next chunk
    uint64_t blankBefore = 1;     // the character before the chunk is a blank
    for (size_t at = 0; at < line.size(); at += kBlock) {
        const char* const block = line.data() + at;
        const uint64_t blanks = blockBlankBits(line, at);
        const uint64_t before = blanks << 1 | blankBefore;
        blankBefore = blanks >> (kBlock - 1);
        // The first character of each word, and the blank after each: they alternate.
        uint64_t starts = ~blanks & before;
        uint64_t ends = blanks & ~before;
        if (start != nullptr) {
            if (ends == 0) {
                continue;
            }
            words[count++] = std::string_view(
                start, static_cast<size_t>(block + std::countr_zero(ends) - start));
            start = nullptr;
            if (count == words.size()) {
                return count;
            }
            ends &= ends - 1;
        }
        while (starts != 0) {
            const char* const first = block + std::countr_zero(starts);
            starts &= starts - 1;
            if (ends == 0) {
                start = first;
                break;
            }
            words[count++] = std::string_view(
                first, static_cast<size_t>(block + std::countr_zero(ends) - first));
            ends &= ends - 1;
            if (count == words.size()) {
                return count;
            }
        }
    }
    if (start != nullptr) {
        words[count++] =
            std::string_view(start, static_cast<size_t>(line.data() + line.size() - start));
    }
    return count;
}

}  // namespace corvan
