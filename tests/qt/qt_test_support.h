#pragma once
// Helpers of the Qt host tests: a fresh current folder and settings per
// test, and acting on a window once the program shows it (the program's
// modal loop runs while the test waits).
#include <QString>
#include <QWidget>
#include <functional>
#include <string>

namespace qt_test {

// A new empty folder, made the current directory, with ZUM_CONFIG_DIR
// pointing into it; the previous current directory comes back at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::string& Path() const { return m_folder; }

private:
    std::string m_folder;
    std::string m_previous;
};

// Runs action on the top-level window named objectName as soon as it is
// shown and active (polled from the event loop the program runs).
void WhenShown(const QString& objectName, std::function<void(QWidget*)> action);

// The widget of control id in a window.
template <class T>
T* Control(QWidget* window, int id) {
    return window->findChild<T*>(QString::number(id));
}

}  // namespace qt_test
