#pragma once

#include <filesystem>
#include <string>

#include "navdb/navaid.hpp"

namespace corvan {

// A VOR or NDB. The text fields keep the lengths of their fixed fields.
struct RadioAid : NavRecord {
    std::string type;       // up to 5 characters
    std::string frequency;  // up to 7
    std::string name;       // up to 26 (VOR) or 42 (NDB)
    std::string city;
    std::string state;  // two-letter code until the first info shows the name
    bool stateNamed = false;
};

// The VOR database (vorfile.lst) or the NDB database (ndbfile.lst).
class RadioAidDb : public navaid {
  public:
    enum class Kind { vor, ndb };

    explicit RadioAidDb(Kind kind, const std::filesystem::path& folder = defaultDatabaseFolder());

    void drop(NavRecord* record) override;
    std::string info(NavRecord* record) override;
    NavRecord* dup(NavRecord* record) override;

    Kind kind() const { return kind_; }

  private:
    Kind kind_;
};

class VorDb : public RadioAidDb {
  public:
    explicit VorDb(const std::filesystem::path& folder = defaultDatabaseFolder())
        : RadioAidDb(Kind::vor, folder) {}
};

class NdbDb : public RadioAidDb {
  public:
    explicit NdbDb(const std::filesystem::path& folder = defaultDatabaseFolder())
        : RadioAidDb(Kind::ndb, folder) {}
};

// The standard record trailer of the radio aid, fix and marker files: a number, the count
// and four words; returns the count and formats the header from count, W2 and W4.
long readRecordTrailer(std::istream& trailer, const char* headerFormat, std::string& header);

}  // namespace corvan
