/*
 * Shows the database's messages and questions as Qt dialogs over the active window, after echoing
 * each to stderr with a planner prefix. When QtHost reports a headless run, no dialog opens: a
 * message is only logged, and a question is logged with "(no)" and answered false.
 */
#include "planner/message_host.hpp"

#include <QApplication>
#include <QMessageBox>
#include <iostream>

#include "platform/qt/qt_host.hpp"

namespace corvan::planner {

void MessageHost::messageBox(const std::string& text) {
    std::cerr << "planner: " << text << '\n';
    if (!QtHost::headless()) {
        QMessageBox::information(QApplication::activeWindow(), "planner",
                                 QString::fromStdString(text));
    }
}

bool MessageHost::askYesNo(const std::string& text) {
    std::cerr << "planner: " << text << (QtHost::headless() ? " (no)" : "") << '\n';
    if (QtHost::headless()) {
        return false;
    }
    return QMessageBox::question(QApplication::activeWindow(), "planner",
                                 QString::fromStdString(text),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void MessageHost::beep() {
    QApplication::beep();
}

}  // namespace corvan::planner
