#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "navdb/line_words.hpp"

namespace corvan {
namespace {

// Words as stream extraction reads them: anything between the six blanks.
std::vector<std::string_view> wordsByExtraction(std::string_view line) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    std::vector<std::string_view> words;
    size_t at = line.find_first_not_of(blanks);
    while (at != std::string_view::npos) {
        const size_t end = std::min(line.find_first_of(blanks, at), line.size());
        words.push_back(line.substr(at, end - at));
        at = line.find_first_not_of(blanks, end);
    }
    return words;
}

// The words splitWords finds with room for at most `room` of them.
std::vector<std::string_view> splitInto(std::string_view line, size_t room) {
    std::vector<std::string_view> words(room);
    words.resize(splitWords(line, words));
    return words;
}

// The words themselves, and with less room the first of them, the same views into the line.
void expectWordsOf(std::string_view line) {
    const std::vector<std::string_view> all = wordsByExtraction(line);
    ASSERT_EQ(splitInto(line, all.size() + 3), all) << line;
    for (size_t room = 0; room < all.size(); ++room) {
        const std::vector<std::string_view> first(all.begin(),
                                                  all.begin() + static_cast<long>(room));
        ASSERT_EQ(splitInto(line, room), first) << line << " room " << room;
    }
    for (const std::string_view word : splitInto(line, all.size())) {
        ASSERT_GE(word.data(), line.data());
        ASSERT_LE(word.data() + word.size(), line.data() + line.size());
    }
}

TEST(SplitWordsTest, WordsAreWhatStreamExtractionReads) {
    static constexpr char mixed[] =
        "A\x01"
        "B \x7f\xff\xc3\xa9 C\0D";
    const std::string lines[] = {
        "",
        "   ",
        "KBOS",
        "* KHYA BARNSTABLE,HYANNIS,MA 41-40-09.71000N 070-16-49.42300W %E43",
        "ABCDEFGH IJKLMNOPQ\tR\r",
        std::string(mixed, sizeof mixed - 1),
        "\v\fTWELVECHARSX\n",
        // words across the 64 characters looked at at once, and one filling them exactly
        std::string(63, 'A') + " " + std::string(70, 'B') + " C",
        std::string(64, 'A'),
        std::string(64, ' ') + "A",
        std::string(63, ' ') + "AB" + std::string(62, ' ') + "\tC",
    };
    for (const std::string& line : lines) {
        expectWordsOf(line);
    }
    // Lines of every length and mixture, words around the eight and the 64 characters
    // tested at once.
    std::mt19937 random(19);
    const std::string alphabet =
        std::string("AZ09-.%*,~\x01\x1f\x21\x7f\x80\xff\x08\x0e\x89\x8d\xa0", 21) + " \t\r\v\f\n";
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<size_t> length(0, 200);
    for (int i = 0; i < 5000; ++i) {
        std::string line(length(random), ' ');
        for (char& c : line) {
            c = alphabet[pick(random)];
        }
        expectWordsOf(line);
    }
}

}  // namespace
}  // namespace corvan
