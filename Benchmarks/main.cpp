#include "support/TestProfile.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

QtMessageHandler printMessage = nullptr;

/// The offscreen platform says this of every window, in the middle of the table of results.
void skipOffscreenNoise(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.startsWith("This plugin does not support"))
        printMessage(type, context, message);
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    printMessage = qInstallMessageHandler(skipOffscreenNoise);
    const TestProfile profile;
    const QApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
