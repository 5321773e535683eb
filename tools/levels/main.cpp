/*
 * Hands the arguments, as Qt gives them, to RunLevelsCommand and exits with its result.
 */
#include "levels/LevelsCommand.h"

#include <QCoreApplication>

#include <iostream>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    return RunLevelsCommand(QCoreApplication::arguments(), std::cout, std::cerr);
}
