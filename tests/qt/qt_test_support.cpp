/*
 * Moves the process into a scratch folder for the length of a test, and polls from the event loop
 * for a named window, so that a test can answer a dialog while the call that opened it is still
 * blocking.
 */
#include "qt_test_support.h"

#include <QApplication>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/file_system.h"

namespace qt_test {

TempFolder::TempFolder() {
    char pattern[] = "/tmp/zum-qt-XXXXXX";
    m_folder = ::mkdtemp(pattern);
    m_previous = platform::GetCurrentDirectory();
    platform::SetCurrentDirectory(m_folder);
    ::setenv("ZUM_CONFIG_DIR", (m_folder + "/config").c_str(), 1);
}

TempFolder::~TempFolder() {
    platform::SetCurrentDirectory(m_previous);
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

void WhenShown(const QString& objectName, std::function<void(QWidget*)> action) {
    auto* timer = new QTimer;
    auto pending = std::make_shared<std::function<void(QWidget*)>>(std::move(action));
    QObject::connect(timer, &QTimer::timeout, [timer, objectName, pending] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() != objectName || !w->isVisible() || !w->isActiveWindow()) continue;
            // Stopped before the action runs, because the action may spin the event loop and
            // another tick would run it again.
            timer->stop();
            timer->deleteLater();
            (*pending)(w);
            return;
        }
    });
    timer->start(5);
}

}  // namespace qt_test
