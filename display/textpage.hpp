#pragma once

#include <array>
#include <string>

#include "display/item.hpp"
#include "display/note_list.hpp"
#include "display/textfig.hpp"

namespace corvan {

// A menu page: a title line, a sunken frame and ten text lines showing a scrolling list of
// notes, one of them selected. Concrete pages fill the list and react to the buttons.
class Textpage : public Item {
  public:
    static constexpr int lineCount = 10;
    static constexpr std::size_t maxWrappedNotes = 400;
    static constexpr int maxNoteIndex = 200;
    // Where the text lines lie inside the page: left edge, height and top of line k.
    static constexpr int lineLeft = 4;
    static int lineHeight();
    static int lineTop(int k);

    int createx() override;

    void clear();
    void addline(const std::string& text);
    // Replaces the notes by the text wrapped to the line width; nothing selected; redraws.
    void setlines(const std::string& text);
    void settitle(const std::string& text);
    void setnote(int index, const std::string& text);
    std::string getnote(int index) const;
    // Moves the selection back by delta notes (forward for a negative delta), within the
    // list, and redraws.
    void scroll(int delta);
    // Redraws the ten lines with the selected note near the middle.
    void showlines();
    // Lets characters start .. end - 1 of a shown note stand out (the field being edited).
    void marknote(int index, int start, int end);

    int selected() const { return selected_; }
    void setSelected(int index) { selected_ = index; }
    // The character of the selected line being edited, shown on the digit colour by the
    // next showlines; -1 for none.
    void setCursor(int column) { cursor_ = column; }
    int first() const { return first_; }
    int count() const { return static_cast<int>(notes_.size()); }
    int charsPerLine() const { return charsPerLine_; }
    const std::string& titleText() const { return titleText_; }
    const Textfig& line(int index) const { return *lineTable_[static_cast<std::size_t>(index)]; }
    const Textfig& title() const { return title_; }

  private:
    Textfig title_;
    Textfig frame_;
    std::array<Textfig, lineCount> lines_;
    std::array<Textfig*, lineCount> lineTable_{};
    std::string titleText_;
    int selected_ = 0;
    int cursor_ = -1;
    int first_ = 0;
    NoteList notes_;
    int charsPerLine_ = 0;
};

}  // namespace corvan
