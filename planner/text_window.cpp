/*
 * Builds a modeless, read-only text window and reports clicks on its lines. An event filter on the
 * edit's viewport turns each mouse release into the number of the block under the pointer. It
 * passes that number to onLineClicked and then lets normal handling go on.
 */
#include "planner/text_window.hpp"

#include <QMouseEvent>
#include <QTextBlock>
#include <QVBoxLayout>

namespace corvan::planner {

TextWindow::TextWindow(QWidget* parent, const QString& title, QMargins margins)
    : QDialog(parent), edit_(new QPlainTextEdit(this)) {
    setWindowTitle(title);
    setModal(false);
    // Showing a readout must not take the keys away from the map.
    setAttribute(Qt::WA_ShowWithoutActivating);
    edit_->setReadOnly(true);
    edit_->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont font("Monospace");
    font.setStyleHint(QFont::TypeWriter);
    edit_->setFont(font);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(margins);
    layout->addWidget(edit_);
    // Mouse events arrive at the viewport, not at the edit itself, so the filter goes there.
    edit_->viewport()->installEventFilter(this);
}

bool TextWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_->viewport() && event->type() == QEvent::MouseButtonRelease &&
        onLineClicked) {
        const auto* click = static_cast<QMouseEvent*>(event);
        onLineClicked(edit_->cursorForPosition(click->position().toPoint()).blockNumber());
    }
    return QDialog::eventFilter(watched, event);
}

void TextWindow::setText(const std::string& text) {
    QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // Removing carriage returns leaves newline-separated lines. Comparing first skips replacing
    // the document when the text has not changed.
    shown.remove(QChar('\r'));
    if (shown != edit_->toPlainText()) {
        edit_->setPlainText(shown);
    }
}

}  // namespace corvan::planner
