#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "navdb/database_file.hpp"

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
    };
    std::vector<std::string_view> words;
    for (const std::string& line : lines) {
        splitWords(line, words);
        EXPECT_EQ(words, wordsByExtraction(line)) << line;
    }
    // Lines of every length and mixture, words around the eight characters tested at once.
    std::mt19937 random(19);
    const std::string alphabet =
        std::string("AZ09-.%*,~\x01\x1f\x21\x7f\x80\xff", 16) + " \t\r\v\f\n";
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<size_t> length(0, 40);
    for (int i = 0; i < 5000; ++i) {
        std::string line(length(random), ' ');
        for (char& c : line) {
            c = alphabet[pick(random)];
        }
        splitWords(line, words);
        ASSERT_EQ(words, wordsByExtraction(line)) << line;
    }
}

}  // namespace
}  // namespace corvan
