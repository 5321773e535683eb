/*
 * Runs the benchmarks under a GUI application; the library takes its own flags from argv before Qt
 * reads it.
 */
#include "startup/Application.h"
#include "support/LogWatch.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    Application::PrepareProcess();
    const LogWatch quiet;
    const QGuiApplication qt(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
