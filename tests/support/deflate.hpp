#pragma once

#include <cstdint>
#include <vector>

namespace corvan::test {

// A small zlib stream codec for test pictures: one block with the fixed Huffman codes and
// plain greedy matching, enough to keep flat screens small. inflate reads stored and fixed
// blocks (what deflate writes) and fails on anything else.
std::vector<uint8_t> deflate(const std::vector<uint8_t>& data);
bool inflate(const std::vector<uint8_t>& stream, std::vector<uint8_t>& data);

}  // namespace corvan::test
