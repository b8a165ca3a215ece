/*
 * Keeps a stack of the running nested loops so that one Check reaches them all; conditions are
 * tested only on entry and in Check, so code that may fulfil one must call Check afterwards.
 */
#include "platform/qt/modal_loops.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <vector>

namespace platform::qtui {
namespace {

struct Loop {
    const std::function<bool()>* done;
    QEventLoop* loop;
};

std::vector<Loop>& Loops() {
    static std::vector<Loop> loops;
    return loops;
}

int g_pumpDepth = 0;

}  // namespace

void ModalLoops::Run(const std::function<bool()>& done) {
    if (done()) return;
    QEventLoop loop;
    Loops().push_back({&done, &loop});
    loop.exec();
    Loops().pop_back();
}

void ModalLoops::Check() {
    // An outer loop told to quit here returns only after the inner ones have.
    for (const Loop& l : Loops())
        if ((*l.done)()) l.loop->quit();
}

void ModalLoops::Pump() {
    ++g_pumpDepth;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    --g_pumpDepth;
}

bool ModalLoops::Pumping() { return g_pumpDepth > 0; }

}  // namespace platform::qtui
