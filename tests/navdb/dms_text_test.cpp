#include "navdb/dms_text.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace corvan {
namespace {

struct Reading {
    bool read = false;
    uint64_t bits = 0;  // of the value, so that equal means the same double to the bit
    bool operator==(const Reading&) const = default;
};

// Each reading of the text from a buffer of exactly its size, so that a sanitizer sees
// any character read past its end.
template <typename Read>
Reading readExactly(const std::string& text, Read read) {
    const std::vector<char> buffer(text.begin(), text.end());
    double value = 0;
    Reading r;
    r.read = read(std::string_view(buffer.data(), buffer.size()), value);
    r.bits = r.read ? std::bit_cast<uint64_t>(value) : 0;
    return r;
}

Reading byLayout(const std::string& text) {
    return readExactly(text, readDmsLayout);
}
Reading inGeneral(const std::string& text) {
    return readExactly(text, readDmsGeneral);
}
Reading asRead(const std::string& text) {
    return readExactly(text, readDms);
}

TEST(DmsTextTest, TheFilesLayoutReadsAsTheGeneralReading) {
    const char* const usual[] = {"41-40-09.71000N",  "0-00-00.00000N",   "114-12-14.58180E",
                                 "22-18-52.58340N",  "180-00-00.00000W", "90-00-00.00000S",
                                 "9-59-59.99999E",   "099-59-59.99999S", "001-00-00.00001N",
                                 "123-45-00.00010W", "00-00-00.00000E"};
    for (const char* text : usual) {
        const Reading layout = byLayout(text);
        EXPECT_TRUE(layout.read) << text;
        EXPECT_EQ(layout, inGeneral(text)) << text;
        EXPECT_EQ(asRead(text), layout) << text;
    }
}

TEST(DmsTextTest, OtherFormsAreLeftToTheGeneralReading) {
    const std::string other[] = {
        "",
        "N",
        "41-40-09N",                 // no fraction
        "41-40-09.N",                // nor a fraction digit
        "41-40-9.5N",                // one second digit
        "41-4-09.5N",                // one minute digit
        "1234-00-00.0N",             // four degree digits
        "41-40-09.71000",            // the letter missing
        "41-40-09.71000X",           // no hemisphere
        "41-40-09.71000n",           //
        " 41-40-09.71000N",          // a leading blank
        "41-40-09.71000N ",          // a blank after the letter
        "41-40-09.12345678901234N",  // fraction digits other than five
        "1-02-03.4N",
        "01-02-03.4567W",
        "099-59-59.999999S",
        "12-34-56.7890123456789E",
        "41-40-09.7a000N",
        "4a-40-09.71000N",
        "41-4a-09.71000N",
        "41-40-0a.71000N",
        "41-40-09,71000N",
        "41-40-09.71000NN",
        "41+40-09.71000N",
        "-41-40-09.71000N",
        "41-40-09.71/00N",
        "41-40-09.71:00N",
        "41--40-09.7100N",
        "41-40-09.7100-N",
        "41-40-09.7e+10N",
        "\xff\xff-\xff\xff-\xff\xff.\xff\xff\xff\xff\xffN",
        std::string("41-40-09.7\0"
                    "000N",
                    15),
    };
    for (const std::string& text : other) {
        EXPECT_FALSE(byLayout(text).read) << text;
        EXPECT_EQ(asRead(text), inGeneral(text)) << text;
    }
    // A word cut at the end of its buffer is read only as far as it goes.
    const std::string whole = "41-40-09.71000N";
    for (size_t length = 0; length < whole.size(); ++length) {
        const std::string cut = whole.substr(0, length);
        EXPECT_FALSE(byLayout(cut).read) << cut;
        EXPECT_EQ(asRead(cut), inGeneral(cut)) << cut;
    }
}

// Texts of the files' layout with every count of digits, and the same texts with a
// character changed, taken or added anywhere: whatever the layout reads, it reads as the
// general reading does.
TEST(DmsTextTest, ChangedTextsReadAsTheGeneralReading) {
    std::mt19937 random(19);
    const std::string alphabet = "0123456789-.NSEWexX+ \t*";
    auto digits = [&](int count) {
        std::string text;
        for (int i = 0; i < count; ++i) {
            text += static_cast<char>('0' + random() % 10);
        }
        return text;
    };
    int readByLayout = 0;
    for (int i = 0; i < 20000; ++i) {
        // Every fourth text has a fraction of other than five digits.
        const int fraction = i % 4 == 3 ? static_cast<int>(random() % 14) : 5;
        std::string text = digits(1 + static_cast<int>(random() % 3)) + "-" + digits(2) + "-" +
                           digits(2) + "." + digits(fraction) + "NSEW"[random() % 4];
        if (i % 2 == 1) {
            const size_t at = random() % (text.size() + 1);
            const char c = alphabet[random() % alphabet.size()];
            switch (random() % 3) {
                case 0:
                    if (at < text.size()) {
                        text[at] = c;
                    }
                    break;
                case 1:
                    text.insert(at, 1, c);
                    break;
                default:
                    if (at < text.size()) {
                        text.erase(at, 1);
                    }
                    break;
            }
        }
        const Reading layout = byLayout(text);
        readByLayout += layout.read ? 1 : 0;
        if (layout.read) {
            ASSERT_EQ(layout, inGeneral(text)) << text;
        }
        if (i % 4 == 0 || i % 4 == 2) {
            ASSERT_TRUE(layout.read) << text;
        }
        ASSERT_EQ(asRead(text), inGeneral(text)) << text;
    }
    EXPECT_GT(readByLayout, 10000);  // changed texts that still fit the layout too
}

}  // namespace
}  // namespace corvan
