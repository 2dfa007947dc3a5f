#include "tests/support/png_file.hpp"

#include "tests/support/deflate.hpp"

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace corvan::test {

namespace {

using Bytes = std::vector<uint8_t>;

uint32_t crc32(const uint8_t* data, std::size_t size, uint32_t crc = 0xFFFFFFFFu) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            t[n] = c;
        }
        return t;
    }();
    for (std::size_t i = 0; i < size; ++i) {
        crc = table[(crc ^ data[i]) & 0xFFu] ^ (crc >> 8);
    }
    return crc;
}

void put32(Bytes& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 24));
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

uint32_t get32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

void chunk(Bytes& out, const char* type, const Bytes& data) {
    put32(out, static_cast<uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put32(out, crc32(out.data() + start, out.size() - start) ^ 0xFFFFFFFFu);
}

constexpr uint8_t signature[8] = {137, 80, 78, 71, 13, 10, 26, 10};

}  // namespace

bool writePng(const Bitmap& bitmap, const std::string& path) {
    const int w = bitmap.width();
    const int h = bitmap.height();
    Bytes raw;
    raw.reserve(static_cast<std::size_t>(h) * (3 * static_cast<std::size_t>(w) + 1));
    for (int y = 0; y < h; ++y) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < w; ++x) {
            const Colour c = bitmap.pixel(x, y);
            raw.push_back(static_cast<uint8_t>(c));
            raw.push_back(static_cast<uint8_t>(c >> 8));
            raw.push_back(static_cast<uint8_t>(c >> 16));
        }
    }
    const Bytes z = deflate(raw);

    Bytes out(std::begin(signature), std::end(signature));
    Bytes header;
    put32(header, static_cast<uint32_t>(w));
    put32(header, static_cast<uint32_t>(h));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB
    chunk(out, "IHDR", header);
    chunk(out, "IDAT", z);
    chunk(out, "IEND", {});
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}

bool readPng(const std::string& path, Bitmap& bitmap) {
    std::ifstream file(path, std::ios::binary);
    const Bytes in((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (in.size() < 8 || !std::equal(std::begin(signature), std::end(signature), in.begin())) {
        return false;
    }
    uint32_t w = 0;
    uint32_t h = 0;
    Bytes z;
    for (std::size_t at = 8; at + 12 <= in.size();) {
        const uint32_t size = get32(&in[at]);
        if (at + 12 + size > in.size()) {
            return false;
        }
        const std::string type(in.begin() + static_cast<std::ptrdiff_t>(at + 4),
                               in.begin() + static_cast<std::ptrdiff_t>(at + 8));
        const uint8_t* data = &in[at + 8];
        if (type == "IHDR" && size >= 13) {
            w = get32(data);
            h = get32(data + 4);
            if (data[8] != 8 || data[9] != 2 || w > 8192 || h > 8192) {
                return false;
            }
        } else if (type == "IDAT") {
            z.insert(z.end(), data, data + size);
        }
        at += 12 + size;
    }
    Bytes raw;
    if (!inflate(z, raw)) {
        return false;
    }
    const std::size_t rowBytes = 3 * std::size_t{w} + 1;
    if (raw.size() != rowBytes * h) {
        return false;
    }
    bitmap = Bitmap(static_cast<int>(w), static_cast<int>(h));
    for (uint32_t y = 0; y < h; ++y) {
        const uint8_t* row = &raw[y * rowBytes];
        if (row[0] != 0) {
            return false;
        }
        for (uint32_t x = 0; x < w; ++x) {
            bitmap.setPixel(static_cast<int>(x), static_cast<int>(y),
                            rgb(row[1 + 3 * x], row[2 + 3 * x], row[3 + 3 * x]));
        }
    }
    return true;
}

}  // namespace corvan::test
