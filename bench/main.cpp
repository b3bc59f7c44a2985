/*
 * Runs the registered benchmarks inside a scratch home that is made before the Qt application and
 * outlives it.
 */
#include "support/ScratchHome.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    const korvane::ScratchHome home;
    const QApplication application(argc, argv);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
