#pragma once

#include <QDialog>
#include <QPlainTextEdit>
#include <functional>
#include <string>

namespace corvan::planner {

// A small modeless window with one read-only edit box filling it, less the margins given.
class TextWindow : public QDialog {
  public:
    TextWindow(QWidget* parent, const QString& title, QMargins margins);

    // Texts are UTF-8 with "\r\n" line ends; the box shows them as lines.
    void setText(const std::string& text);
    QString text() const { return edit_->toPlainText(); }
    // Called with the line (from 0) the user clicks on.
    std::function<void(int)> onLineClicked;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPlainTextEdit* edit_;
};

}  // namespace corvan::planner
